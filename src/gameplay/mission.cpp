// The mission loop. While the game is paused the HUD still shows and hides its pieces, but the world
// stands still. A step of the interface may itself pause or resume the game. Each step names itself in the
// developers' trace as it starts.

#include "gameplay/mission.h"
#include "stage/text_field.h"

namespace torvane {

void Mission::gameplay() {
    showBrokenFrame();
    runInterface();
    runView();
    root().trace.enter("Win / Fail");
    if (!root().pausedd) ending.update();
    // A mission that has just ended has left the place, and the frame ends with it.
    if (!removed()) {
        if (!root().pausedd) runWorld();
        root().mTouch.markSeen();
    }
    root().trace.endFrame();
}

/// An error that broke the last frame off leaves its step in the trace label.
void Mission::showBrokenFrame() {
    if (const auto stopped = root().trace.beginFrame())
        root().child<TextField>("tracePtTxx").setText(*stopped);
}

void Mission::runInterface() {
    LoopTrace& trace = root().trace;
    trace.enter("Inter / Touches");
    controls.lockStrayTouches();
    if (!root().pausedd) controls.readAssistanceButton();
    if (!root().pausedd) controls.dragAim();
    hud.update();
    if (!root().pausedd) {
        trace.enter("Inter / Gameplay / Gages");
        gauges.update();
        trace.enter("Inter / Gameplay / Buttons");
        controls.readZoomSlider();
        controls.readReloadButton();
        controls.readNightVisionButton();
        trace.enter("Inter / Gameplay / Slowmotion");
        scope.closeVignette();
    }
    trace.enter("Inter / Gameplay / Display");
    controlDisplay.update();
    trace.enter("Inter / Gameplay / Hint");
    hud.runHint();
}

void Mission::runView() {
    LoopTrace& trace = root().trace;
    if (!root().pausedd) {
        trace.enter("Timers");
        ending.countPlayTime();
        trace.enter("Slowmotion");
        controls.holdSlowMotion();
        trace.enter("Vorlan Aim");
        scope.raiseOrLower();
        scope.poseSniper();
    }
    trace.enter("Reticle");
    scope.moveSight();
}

void Mission::runWorld() {
    LoopTrace& trace = root().trace;
    trace.enter("Gages");
    gauges.pickBubbleSubject();
    trace.enter("Nightvision");
    effects.updateNightVision();
    persons.update();
    vehicles.update();
    trace.enter("Reloading");
    gun.reload();
    trace.enter("Assault Zoom");
    camera.holdAssaultZoom();
    trace.enter("Shoot");
    gun.shoot();
    trace.enter("Slowbullet");
    bulletCamera.update();
    trace.enter("Particules / Bullets");
    gun.flyBullets();
    trace.enter("Particules / Enemy Bullets");
    enemyShots.update();
    trace.enter("Particules");
    effects.update();
    trace.enter("Camera");
    camera.follow();
    trace.enter("Shake");
    camera.shake();
    trace.enter("Level");
    level().prog();
    trace.enter("Arrows");
    if (!removed()) hud.followView();
}

}  // namespace torvane
