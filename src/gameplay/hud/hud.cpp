/*
 * Refreshes the mission's overlay in a fixed order and delegates hints, lessons, objectives,
 * markers, stars and readouts to their own parts. update calls these parts during a pause too,
 * while achievements and stamina stand still. The banner timer in the HUD state links two steps:
 * watchAchievements counts it down, and showGroup afterwards hides the gameplay group for as long
 * as it runs. Each step names itself to the trace before it starts.
 */
#include "gameplay/hud/hud.h"

#include "gameplay/achievements.h"
#include "gameplay/mission.h"
#include "shell/subtitle_bar.h"
#include "shell/widgets/caption.h"
#include "stage/random.h"

namespace torvane {
namespace {

constexpr int achievementCheckInterval = 30;
constexpr int alertFlashFrame = 5;
/// What is left on `staminaTimer` when the attempt is paid for.
constexpr int staminaDue = 60;
/// Missions are free until this one has opened.
constexpr int firstPaidMission = 3;

}  // namespace

void Hud::setUp() {
    writeStyled(hudPiece("reloadd"), "txx_*", root().txType(),
                root().tx(Text::ReloadButton, LetterCase::Upper));
    overlay().child<SubtitleBar>("dialBoxx").lowerLine(root().rd.adjustY);
    // Both groups start hidden; showGroup brings `gameplay` back once the player is in control.
    overlay().child("ob").setVisible(false);
    overlay().child("gameplay").setVisible(false);
    hints_.setUp();
}

void Hud::update() {
    LoopTrace& trace = root().trace;
    trace.enter("Inter / Gameplay / Achievements");
    if (!paused()) watchAchievements();
    trace.enter("Inter / Gameplay / Tutorials");
    tutor_.update();
    trace.enter("Inter / Gameplay / Dialog");
    showSubtitle();
    trace.enter("Inter / Gameplay / Objectives");
    objectives_.update();
    trace.enter("Inter / Gameplay / Visibility");
    showGroup();
    trace.enter("Inter / Gameplay / Stamina");
    if (!paused() && state().run.playerInControl()) spendStamina();
    trace.enter("Inter / Gameplay / Hints");
    hints_.showButton();
    trace.enter("Inter / Gameplay / Arrows");
    markers_.update();
    trace.enter("Inter / Gameplay / Stars");
    starGoals_.update();
    trace.enter("Inter / Gameplay / Readouts");
    readouts_.update();
}

void Hud::watchAchievements() {
    HudState& hud = state().hud;
    // The check is repeated at an interval, not made in every frame.
    if (runOut(hud.achivCheckTimer)) {
        hud.achivCheckTimer = achievementCheckInterval;
        checkMissionAchievements(root());
    }
    if (runOut(hud.achivTimer)) return;

    // The banner is created in the first frame that has time left on the timer, and the same one
    // is found again afterwards.
    if (!overlay().find("achivBoxx")) raiseBanner();
    Clip& banner = overlay().child("achivBoxx");
    banner.setY(approach(banner.y(), 0, 0.3));
    // The frame that brings the timer to 0 still gets here, and it is the last one that does, so
    // the banner has to go now.
    if (hud.achivTimer == 0) banner.remove();
}

void Hud::raiseBanner() {
    const int style = root().txType();
    const int achievement = root().fromAchiv;
    Clip& banner = overlay().add("achivBoxx", "achivBoxx");
    banner.setDepth(overlay().child("panell").depth());
    // Starts at the bottom edge of the screen, from where watchAchievements slides it up to 0.
    banner.setY(screenSize.y);
    writeStyled(banner, "txx_*_1", style, root().tx(Text::AchievementEarned, LetterCase::Upper));
    writeStyled(banner, "txx_*_2", style, root().tx(Section::Achievements, achievement, LetterCase::Upper));
    banner.child("boxx").gotoAndStop(achievement);
    root().sfxGo(Sfx::Achievement);
}

/// A pause hides the line, unless it is the pause for Mirel's call.
void Hud::showSubtitle() {
    const bool silenced = LessonOverlay(root()).showing() || (paused() && !hints_.calling());
    auto& subtitles = overlay().child<SubtitleBar>("dialBoxx");
    subtitles.showLine(silenced ? 0 : root().dialOn);
    subtitles.slideBars(state().run.act == Act::Scripted ? Letterbox::In : Letterbox::Out);
}

void Hud::showGroup() {
    const bool playing = !paused() && state().run.playerInControl() && state().player.alive();
    overlay().child("gameplay").setVisible(playing && state().hud.achivTimer <= 0);
}

/// An attempt made with a hint is free too.
void Hud::spendStamina() {
    int& timer = state().hud.staminaTimer;
    if (runOut(timer)) return;

    const SaveRecord& save = root().userVars;
    // The exact comparison charges the attempt at a single point of the countdown; a test for less
    // would charge again in later frames. At 0 the stamina piece is hidden, whether or not the
    // attempt was free.
    if (timer == staminaDue && save.lvl[firstPaidMission] >= missionOpen && save.hintActivated == 0)
        root().timers.spendStamina();
    if (timer == 0) hudPiece("staminaBoxx").setVisible(false);
}

bool Hud::onScreen(std::string_view name) const {
    const Point at = level().child(name).position();
    // The edges of the level do not count as inside, so a piece parked at 0, 0 is never on screen,
    // even if the camera shows that corner.
    const bool inLevel = at.x > 0 && at.x < levelSize.x && at.y > 0 && at.y < levelSize.y;
    return inLevel && Rect{0, 0, screenSize.x, screenSize.y}.contains(mission().camera.toScreen(at));
}

void Hud::flashAlert() {
    overlay().child("fx").gotoAndPlay(alertFlashFrame);
}

void Hud::showHeadshot() {
    Clip& badge = hudPiece("headshot");
    // Each badge lands somewhere else, at 100 to 700 across and 40 to 440 down.
    badge.setPosition({random().between(100, 700), random().between(40, 440)});
    badge.gotoAndPlay(2);
    writeStyled(badge, "stamp.txx_*", root().txType(), root().tx(Text::Headshot, LetterCase::Upper));
}

}  // namespace torvane
