/*
 * Counts the play time and carries a decided mission to its next screen. update plays a win or a
 * failure frame by frame while its timer runs down in slow-motion time, then passes the result to
 * the root and leaves for a cutscene or menu.
 */
#include "gameplay/ending.h"

#include "gameplay/mission.h"
#include "shell/screen_container.h"

namespace torvane {
namespace {

/// Keeps the rifleman's animation going round within one of its poses.
void repeatPose(Clip& animation, int first, int last) {
    if (animation.currentFrame() < first || animation.currentFrame() > last) animation.gotoAndPlay(first);
}

}  // namespace

void Ending::countPlayTime() {
    if (!state().run.playerInControl()) return;
    runOut(state().player.hitedTimer);
    // The slow motion that a hint imposes does not cost the player time.
    state().run.timeLaps += root().userVars.hintActivated != 0 ? std::min(slowmotion(), 1.0) : 1;
}

void Ending::update() {
    if (level().aa.win == Result::Won) playWin();
    // playWin may have left the mission, in which case the failure test must not run.
    if (mission().removed()) return;
    if (level().aa.win == Result::Failed || !state().player.alive()) playFailure();
}

void Ending::playWin() {
    if (state().run.assault()) {
        state().weapon.cooling = 1e6;
        if (state().player.alive()) repeatPose(level().child("bram.anim"), 106, 120);
    }
    if (runOut(state().run.winTimer, slowmotion())) return handOverWin();
    if (state().run.winTimer <= 90) root().music = Music::Win;
}

void Ending::handOverWin() {
    root().consecutiveDeath = 0;
    root().fromWin = WinNews::Fresh;
    root().userVars.hintActivated = 0;
    // Other missions record their figures; with a shootout timer the stars are handed over
    // instead.
    if (state().special.shootoutTimer == 0) {
        recordResult();
    } else {
        root().specialStageStars = mission().hud.starsReached();
    }
    const int cutscene = mission().settings().cutsceneAfterWin;
    cutscene != 0 ? root().gotoCutscene(cutscene) : root().gotoSubMenu();
}

void Ending::recordResult() {
    ShotState& shots = state().shots;
    // Without a shot the accuracy is worked out as one hit from one shot, not from zero shots.
    if (shots.bulletsShot == 0) shots.bulletsShot = shots.bulletsHit = 1;
    root().doneObjectives = std::max(state().objectives.lvlPart, 1);
    root().doneAccuracy = shots.accuracy();
    root().doneTime = state().run.timeLaps;
}

void Ending::playFailure() {
    if (state().run.assault()) repeatPose(level().child("bram.anim"), 121, 150);
    double& timer = state().run.failTimer;
    // Goes on in the call that empties the timer, not in those before or after, so one death is
    // not counted every frame.
    if (runOut(timer, slowmotion()) || timer > 0) return;

    ++root().consecutiveDeath;
    // Where kills count, a failure also ends with stars and is reported as fresh news.
    if (state().special.countsKills()) {
        root().specialStageStars = mission().hud.starsReached();
        root().fromWin = WinNews::Fresh;
        root().gotoSubMenu();
    } else if (root().container()->openScreen() == MenuScreen::Bar) {
        root().pausedd = true;
        root().changeMenu(MenuScreen::MissionFailed);
    }
}

}  // namespace torvane
