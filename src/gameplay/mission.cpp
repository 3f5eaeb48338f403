// The mission loop. While the game is paused the HUD still shows and hides its pieces, but the world
// stands still. A step of the interface may itself pause or resume the game.

#include "gameplay/mission.h"

namespace torvane {

void Mission::gameplay() {
    runInterface();
    runView();
    if (!root().pausedd) ending.update();
    if (removed()) return;
    if (!root().pausedd) runWorld();
    root().mTouch.markSeen();
}

void Mission::runInterface() {
    controls.lockStrayTouches();
    if (!root().pausedd) controls.readAssistanceButton();
    if (!root().pausedd) controls.dragAim();
    hud.update();
    if (!root().pausedd) {
        gauges.update();
        controls.readZoomSlider();
        controls.readReloadButton();
        controls.readNightVisionButton();
        scope.closeVignette();
    }
    controlDisplay.update();
    hud.runHint();
}

void Mission::runView() {
    if (!root().pausedd) {
        ending.countPlayTime();
        controls.holdSlowMotion();
        scope.raiseOrLower();
        scope.poseSniper();
    }
    scope.moveSight();
}

void Mission::runWorld() {
    gauges.pickBubbleSubject();
    effects.updateNightVision();
    persons.update();
    vehicles.update();
    gun.reload();
    camera.holdAssaultZoom();
    gun.shoot();
    bulletCamera.update();
    gun.flyBullets();
    enemyShots.update();
    effects.update();
    camera.follow();
    camera.shake();
    level().prog();
}

}  // namespace torvane
