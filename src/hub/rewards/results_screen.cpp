/*
 * Plays out a won mission's result as a sequence of phases held in `aa.stade`, which `prog` acts
 * on each frame. `score` first settles the stars and the reward. A mission with star targets then
 * counts three lines, slides the cash in and shows a summary; one without them starts at
 * `StageCash` and ends at `StageButtons`. The win reaches the save through `bankWin`, called when
 * the cash count ends or when the player leaves early, and `paid_` lets only the first call
 * through.
 */
#include "hub/rewards/results_screen.h"

#include <algorithm>
#include <cmath>

#include "hub/rewards/onlookers.h"
#include "shell/progression.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr int timeWhenUnknown = 30 * ticksPerSecond;
constexpr int cashStep = 70;
constexpr int finaleCutscene = 10;

// A line's timeline
constexpr int lineAtRest = 1;
// `countLine` takes a step only while the clip stands on `lineCountPoint`, so the clip's own
// timeline sets the pace of the count.
constexpr int lineIntro = 2;
constexpr int lineCountPoint = 10;
constexpr int lineStep = 11;

/// Who takes each line to heart.
constexpr Member lineOwners[] = {Member::Bram, Member::Vorlan, Member::Mirel};

// Where things come to rest
constexpr double cashX = 286;
constexpr double rankY = 124;
constexpr Point stageRank{316, 78};
// Added to the rank's current position on each frame, not to its resting place.
constexpr Point stageStarsFromRank{36, 163};
constexpr Point stageVerdict{204, 265};
constexpr Point stageCash{404, 346};
// Replay and Continue stand side by side: at one point they would cover each other.
constexpr Point stageReplay{290, 430};
constexpr Point stageContinue{458, 430};

// Covers a share of the remaining way per call, so the clip slows as it nears: at 0.3 a gap of 100
// shrinks to 70, then 49. A share of 1 puts it there at once.
void glide(Clip& clip, Point to, double share) {
    clip.setVisible(true);
    clip.moveBy((to - clip.position()) * share);
}

}  // namespace

void ResultsScreen::setUp() {
    ++root().sessionMissionCompleted;
    // Must come before the rest: the tracked event, the lines and the summary all read the record
    // that it fills.
    score();
    root().trackGA("mission win (" + std::to_string(aa.lvl) + ")(stars : " + std::to_string(aa.stars) + ")");
    root().ambiantSfx(Ambience::Outside);
    setUpLines();
    setUpSummary();
    root().adverts.onResultsShown();
    root().sfxGo(Sfx::CountDone);
    root().rd.cover(child("bg"));
}

void ResultsScreen::score() {
    GameRoot& game = root();
    game.doneAccuracy = std::clamp(game.doneAccuracy, 0, 100);
    // A count could never reach an infinite or NaN time, and the screen would be stuck on that
    // line.
    if (!std::isfinite(game.doneTime)) game.doneTime = timeWhenUnknown;

    aa.lvl = game.lvl;
    if (const auto targets = starTargets(aa.lvl)) {
        aa.targets = *targets;
        // The objectives line is earned without a test. Steps are cut off at the value, so an
        // accuracy of 60 counts 25, 50, 60.
        aa.line[Phase::Objectives] = {static_cast<double>(game.doneObjectives), 1, true};
        aa.line[Phase::Accuracy] = {static_cast<double>(game.doneAccuracy), 25,
                                    targets->accurateEnough(game.doneAccuracy)};
        aa.line[Phase::Time] = {game.doneTime, 10 * ticksPerSecond, targets->fastEnough(game.doneTime)};
        aa.stars = targets->starsFor(game.doneAccuracy, game.doneTime);
        // Full stars on the mission that `hintActivated` holds reset it to 0; a lesser result
        // leaves it set.
        if (aa.stars == starsPerMission && userVars().hintActivated == aa.lvl) userVars().hintActivated = 0;
    } else {
        aa.stars = std::clamp(game.specialStageStars, 0, starsPerMission);
        // Without targets there is nothing to count line by line, so the three line phases are
        // passed over.
        aa.stade = Phase::StageCash;
    }
    aa.cashReward = aa.stars * cashPerStar;
}

void ResultsScreen::setUpLines() {
    for (int n = 1; n <= starsPerMission; ++n) {
        const std::string line = numbered("mc", n);
        child(line).setVisible(false);
        // Relies on the captions following one another in `Text` in the order of the phases.
        label(line + ".boxx.title_1").aa.txx = tx(Text::Objectives + (n - 1));
        Label& reward = label(line + ".boxx.title_3");
        if (aa.line[n].earned) reward.aa.txx = "+ $" + std::to_string(cashPerStar);
        reward.setVisible(false);
    }
}

void ResultsScreen::setUpSummary() {
    label("title_1").aa.txx = tx(Text::Result);
    // The verdicts follow `Text::Result`: two stars take the second text after it, and no stars
    // take `Text::Result` itself.
    label("title_2").aa.txx = tx(Text::Result + aa.stars);
    button("mc_4").setUp(Icon::Retry);
    button("mc_5").setUp(Icon::GoOn, tx(Text::Continue)).aa.sfx = Sfx::GoButton;
    for (const char* part : {"title_2", "mc_4", "mc_5", "cashBoxx", "rank", "stars"}) {
        child(part).setVisible(false);
    }
    // The counter and the rank start away from their places, and the later phases glide them in.
    child("cashBoxx").moveBy({-offScreen, 0});
    // Frames count from 1, so no stars is frame 1 and two stars frame 3.
    child("rank").gotoAndStop(aa.stars + 1);
    child("rank").moveBy({0, -600});
    write("cashBoxx.txx", "0");

    if (aa.stade != Phase::StageCash) return;
    child("title_1").setVisible(false);
    child("boxx").gotoAndStop(2);  // The squad makes room in the middle.
}

void ResultsScreen::prog() {
    // A phase that ends lets the next one begin on the same frame.
    for (const Phase phase : {Phase::Objectives, Phase::Accuracy, Phase::Time}) {
        if (aa.stade == phase) countLine(phase);
    }
    if (aa.stade == Phase::Cash) slideCashIn();
    if (aa.stade == Phase::Summary) showSummary();
    if (aa.stade == Phase::Leave) return root().changeMenu(MenuScreen::Unlocks);
    if (aa.stade == Phase::StageCash) showStageSummary();
    if (aa.stade == Phase::StageButtons) showStageButtons();

    // Presses are read after the phases, so Continue takes effect on the next frame.
    if (takePress("mc_5")) aa.stade = Phase::Leave;
    if (takePress("mc_4")) replay();
}

void ResultsScreen::countLine(Phase phase) {
    Line& line = aa.line[phase];
    Clip& clip = child(numbered("mc", static_cast<int>(phase)));
    clip.setVisible(true);
    // This runs on each frame of the phase, so only a clip still at rest is started; otherwise the
    // intro would begin again and again.
    if (clip.currentFrame() == lineAtRest) clip.gotoAndPlay(lineIntro);
    if (clip.currentFrame() == lineCountPoint) {
        // A value of 0 takes no step and finishes as soon as the clip reaches the count point.
        if (line.shown < line.value) {
            root().sfxGo(Sfx::CountTick);
            line.shown = std::min(line.shown + line.step, line.value);
            clip.gotoAndPlay(lineStep);
        }
        if (line.shown >= line.value) finishLine(phase);
    }
    clip.child<Label>("boxx.title_2").aa.txx = lineValue(phase);
}

// The objectives are shown against the number done, so their count ends on equal figures, such as
// 3/3.
std::string ResultsScreen::lineValue(Phase phase) const {
    const Line& line = aa.line[phase];
    if (phase == Phase::Time) return timerSeqGo(line.shown);
    const std::string shown = std::to_string(roundHalfUp(line.shown));
    return phase == Phase::Accuracy ? shown + " %" : shown + '/' + std::to_string(roundHalfUp(line.value));
}

void ResultsScreen::finishLine(Phase phase) {
    const int n = static_cast<int>(phase);
    // Relies on the phases being numbered in a row: after `Time`, 3, comes `Cash`, 4.
    aa.stade = static_cast<Phase>(n + 1);
    if (phase != Phase::Time) root().sfxGo(Sfx::CountDone);
    child<Onlookers>("boxx").react(lineOwners[n - 1], aa.line[n].earned);
    if (!aa.line[n].earned) return;

    root().sfxGo(Sfx::Star);
    Clip& face = child(numbered("mc", n) + ".boxx");
    face.play();
    face.child("star").gotoAndPlay(2);
    face.child("star.boxx").gotoAndStop(2);
    face.child("title_3").setVisible(true);
}

void ResultsScreen::slideCashIn() {
    Clip& counter = child("cashBoxx");
    glide(counter, {cashX, counter.y()}, 0.3);
    countCash(cashX + 2, Phase::Summary);
}

/// The counter ticks, with a jolt to the right, whenever it has settled back to `tickWithin`.
void ResultsScreen::countCash(double tickWithin, Phase next) {
    Clip& counter = child("cashBoxx");
    if (aa.cash < aa.cashReward) {
        // The amount rises on each call, whether or not the counter has settled: a reward of 150
        // shows 70, 140, 150. Only the jolt and the tick wait for the position.
        aa.cash = std::min(aa.cash + cashStep, aa.cashReward);
        if (counter.x() <= tickWithin) {
            counter.moveBy({10, 0});
            root().sfxGo(Sfx::CountTick);
        }
    }
    write("cashBoxx.txx", std::to_string(aa.cash));
    if (aa.cash < aa.cashReward) return;

    // Set before `celebrate`, which reads the new phase to recognise a special stage. A reward of
    // 0 gets here on the first call, and the win is still banked.
    aa.stade = next;
    bankWin();
    root().sfxGo(Sfx::Paid);
    celebrate();
}

void ResultsScreen::celebrate() {
    const bool flawless = aa.stars == starsPerMission;
    if (aa.stars > 0) child("cashBoxx").play();
    if (flawless) child("confetti").play();
    // After the three lines, where each member has already reacted, the squad reacts together only
    // to full stars. A special stage has no lines, so it always gets a joint reaction, a let-down
    // one if there are no stars.
    if (flawless || aa.stade == Phase::StageButtons) child<Onlookers>("boxx").reactTogether(aa.stars > 0);
}

void ResultsScreen::showSummary() {
    for (const char* part : {"mc_4", "mc_5", "stars", "title_2"}) child(part).setVisible(true);
    glide(child("rank"), {child("rank").x(), rankY}, 0.4);
    child("stars").gotoAndStop(aa.stars + 1);
    flyStars();
}

void ResultsScreen::flyStars() {
    for (int n = 1; n <= starsPerMission; ++n) {
        Clip& star = child(numbered("mc", n) + ".boxx.star");
        // The slot and the star have different parents, so the slot's place goes through stage
        // coordinates into those of the star's parent.
        const Point slot = child("stars." + numbered("slot", n)).toStage({});
        glide(star, star.parent()->fromStage(slot), 0.3);
        // A fully opaque star fades out over twenty frames as it flies.
        star.setAlpha(std::max(0.0, star.alpha() - 0.05));
    }
}

void ResultsScreen::showStageSummary() {
    constexpr double cashTicksWithin = 348;
    Clip& stars = child("stars");
    glide(child("rank"), stageRank, 0.1);
    // Placed after the rank has moved, and with a share of 1, so that the stars travel with it
    // without lagging.
    glide(stars, child("rank").position() + stageStarsFromRank, 1);
    glide(child("title_2"), stageVerdict, 0.1);
    glide(child("cashBoxx"), stageCash, 0.1);
    stars.gotoAndStop(aa.stars + 1);

    if (aa.stade != Phase::StageCash) return;
    // The count waits for the timer, 30 frames, while the parts glide in.
    if (aa.timer > 0) {
        --aa.timer;
    } else {
        countCash(cashTicksWithin, Phase::StageButtons);
    }
}

void ResultsScreen::showStageButtons() {
    showStageSummary();  // A short count leaves it still on its way.
    glide(child("mc_4"), stageReplay, 0.1);
    glide(child("mc_5"), stageContinue, 0.1);
}

void ResultsScreen::bankWin() {
    if (std::exchange(paid_, true)) return;
    SaveRecord& save = userVars();
    addTo(save.cash, aa.cashReward);
    // Keeps the best result, so a poorer replay takes no stars away.
    save.lvl[aa.lvl] = std::max(save.lvl[aa.lvl], aa.stars);
    // Writes only to a mission that is not yet open, so winning this one again cannot wipe the
    // next one's stars.
    if (aa.lvl <= lastCampaignMission && save.lvl[aa.lvl + 1] < missionOpen) {
        save.lvl[aa.lvl + 1] = missionNewlyOpened;
    }
    root().saveGo();
}

void ResultsScreen::onBack() {
    // Leaving early pays the full reward, whatever the counter shows; the sound is left out if the
    // count has already paid.
    if (!paid_) root().sfxGo(Sfx::Paid);
    bankWin();
    aa.stade = Phase::Leave;
}

void ResultsScreen::replay() {
    GameRoot& game = root();
    if (userVars().stamina > 0) {
        // The last campaign mission is replayed by way of its cutscene, the others directly.
        return aa.lvl == lastCampaignMission ? game.gotoCutscene(finaleCutscene) : game.gotoLoadingGameplay();
    }
    // Without stamina the mission does not start; its number and the reason are left in the game
    // root before the change to the hub.
    game.fromDirectMap = true;
    game.fromDirectMission = aa.lvl;
    game.fromOutOfStamina = true;
    game.changeMenu(MenuScreen::HubStart);
}

void ResultsScreen::expose(Fields& fields) {
    HubScreen::expose(fields);
    fields.add("aa.stade", aa.stade);
    fields.add("aa.timer", aa.timer);
    fields.add("aa.lvl", aa.lvl);
    fields.add("aa.stars", aa.stars);
    fields.add("aa.cash", aa.cash);
    fields.add("aa.cashReward", aa.cashReward);
    fields.add("aa.accuracyReach", aa.targets.accuracyReach);
    fields.add("aa.timeReach", aa.targets.timeReach);
    // These three expose what the lines have counted up to so far, not the final results.
    fields.add("aa.doneObjectives", aa.line[Phase::Objectives].shown);
    fields.add("aa.doneAccuracy", aa.line[Phase::Accuracy].shown);
    fields.add("aa.doneTime", aa.line[Phase::Time].shown);
    for (int n = 1; n <= starsPerMission; ++n) fields.add(numbered("aa.star", n), aa.line[n].earned);
}

}  // namespace torvane
