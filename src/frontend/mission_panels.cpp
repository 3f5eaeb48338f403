/*
 * The panels over a mission: the bar with its pause button, the pause menu, the hint offer and the
 * failure panel. They steer the game through flags on the root, set before the change of menu or
 * place that they are meant for. Restarts go through restartMission(), mostly by way of
 * restartIfRested(), which checks stamina first.
 */
#include "frontend/mission_panels.h"

#include "gameplay/mission.h"
#include "shell/mission/lessons.h"

namespace torvane {
namespace {

/// The pause menu offers no way to the base until this mission is won.
constexpr int lastOpeningMission = 2;
constexpr int lossesBeforeOffer = 2;
constexpr double failureButtonsX = 500;

/// While Mirel's call is on, the mission cannot be paused.
bool hintIsOpening(const GameRoot& root) {
    // Both ends count: frames 3 to 140 block pausing, 2 and 141 do not.
    const int frame = root.mission.hint.hintOpeningTimer;
    return frame >= 3 && frame <= 140;
}

void restartMission(GameRoot& root) {
    root.fromReloadGameplay = true;
    root.gotoLoadingGameplay();
}

/// Without stamina the player goes to the map, which offers some.
void restartIfRested(GameRoot& root) {
    if (root.userVars.stamina >= 1) return restartMission(root);
    root.fromDirectMap = true;
    root.fromDirectMission = root.lvl;
    root.fromOutOfStamina = true;
    root.gotoSubMenu();
}

}  // namespace

void BarPanel::setUp() {
    button("mc_0").setUp(Icon::Pause).pinTo(Corner::TopLeft);
    root().pausedd = false;
}

void BarPanel::prog() {
    const bool noticeShows = pausesMission(LessonOverlay(root()).lesson());
    // The bar comes back at frame 130 of the call, yet pausing stays blocked up to 140.
    const bool mirelCalls = userVars().hintActivated != 0 && root().mission.hint.hintOpeningTimer < 130;
    setVisible(!noticeShows && !mirelCalls);

    runOut(pauseCooling_);
    // takePress() stands first so that it is called every frame; a press made while pausing is
    // blocked is used up instead of opening the menu later.
    if (!takePress("mc_0") || pauseCooling_ > 0 || noticeShows || hintIsOpening(root())) return;
    root().pausedd = true;
    root().changeMenu(MenuScreen::Pause);
}

void PausePanel::setUp() {
    root().rd.cover(child("bg"));
    dress("vorlan", Member::Vorlan);
    label("title_1").aa.txx = tx(Text::Paused);
    button("mc_1").setUp(Icon::GoOn, tx(Text::Resume));
    button("mc_2").setUp(Icon::Retry, tx(Text::Restart));
    button("mc_3").setUp(Icon::No, tx(Text::Quit)).aa.blocked = !userVars().hasWon(lastOpeningMission);
    optionsButton("mc_4");
}

void PausePanel::prog() {
    // A hint call that opens during the pause closes the menu, just as Resume does.
    if (takePress("mc_1") || hintIsOpening(root())) return root().changeMenu(MenuScreen::Bar);
    if (takePress("mc_2")) return restartIfRested(root());
    if (takePress("mc_3")) return root().gotoSubMenu();
    if (takePress("mc_4")) root().changeMenu(MenuScreen::Options);
}

void HintOfferPanel::setUp() {
    root().rd.cover(child("bg"));
    dress("mirel", Member::Mirel);
    label("title_1").aa.txx = tx(Text::HintOfferTitle);
    write("title_2.txx_*", tx(Text::HintOfferText));
    yesNoButtons("mc_2", "mc_1");
    root().sfxGo(Sfx::HintOffer);
}

void HintOfferPanel::prog() {
    if (takePress("mc_1")) return goOn();
    if (takePress("mc_2")) takeHint();
}

// With no hints left the player is sent to the hub, with a flag that says why. A hint already
// active makes the press do nothing, so a second one is never spent.
void HintOfferPanel::takeHint() {
    SaveRecord& save = userVars();
    if (save.hints <= 0) {
        root().fromAskForMirel = true;
        return root().gotoSubMenu();
    }
    if (save.hintActivated != 0) return;
    // Holds the mission's number, and 0 means no hint is active. It is set together with the count
    // before saveGo(), so the two are saved as a pair.
    save.hintActivated = root().lvl;
    --save.hints;
    root().trackGA("hints called (" + std::to_string(root().lvl) + ")");
    root().saveGo();
    goOn();
}

// After a loss there is nothing to resume, so the mission restarts, with or without the hint. No
// stamina is checked here; retry() does that before it calls openAssistance().
void HintOfferPanel::goOn() {
    const bool lost = Mission::of(root()).level().aa.win == Result::Failed || !root().mission.player.alive();
    if (lost) return restartMission(root());
    root().pausedd = false;
    root().changeMenu(MenuScreen::Bar);
}

void FailurePanel::setUp() {
    root().trackGA("mission fail (" + std::to_string(root().lvl) + ")");
    root().st_volumMuz = 0;
    root().sfxGo(Sfx::MissionFailed);
    label("title_1").aa.txx = tx(Text::MissionFailed);
    button("mc_1").setUp(Icon::Retry, tx(Text::Restart)).moveBy({500, 0});
    button("mc_2").setUp(Icon::No, tx(Text::Quit)).moveBy({500, 0});
}

void FailurePanel::prog() {
    slideIn();
    // setUp() moved both buttons 500 to the right; they close in on failureButtonsX, mc_2 with
    // half the factor of mc_1.
    child("mc_1").setX(approach(child("mc_1").x(), failureButtonsX, 0.2));
    child("mc_2").setX(approach(child("mc_2").x(), failureButtonsX, 0.1));

    if (takePress("mc_1")) {
        root().dialOn = 0;
        retry();
    } else if (takePress("mc_2")) {
        root().dialOn = 0;
        root().gotoSubMenu();
    }
}

// Inside a Replayable, that is replayed and nothing else happens. Otherwise the second loss in a
// row can bring the offer of help, provided assistance is on, stamina is at least 1 and a hint is
// available; failing any of these, it is a plain restart.
void FailurePanel::retry() {
    if (auto* cutscene = ancestor<Replayable>()) return cutscene->replay();

    Hud& hud = Mission::of(root()).hud;
    const bool struggling =
        root().consecutiveDeath >= lossesBeforeOffer && root().mission.hint.mirelAssistanceOn;
    if (struggling && userVars().stamina >= 1 && hud.hintAvailable()) return hud.openAssistance();
    restartIfRested(root());
}

}  // namespace torvane
