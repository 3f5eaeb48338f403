#include "gameplay/view/camera.h"

#include <algorithm>

#include "gameplay/mission.h"

namespace torvane {
namespace {

int tenths(double zoom) {
    return roundHalfUp(zoom * 10);
}

}  // namespace

void Camera::zoomCheck() {
    ViewState& view = state().view;
    // A scripted scene may still be gliding to its anchor, so it zooms about the middle of the screen.
    const Point centred = toLevel(screenCentre);
    view.zoomed = view.zoom * view.zoomAdjust;
    if (state().bulletCamera.slowbulletOn) state().sway.breath = {};

    centreOn(state().run.act == Act::Scripted ? centred : view.mousePosi * 2 - state().sway.breath);
    view.zoomCheckTimer = view.zoomCheckTimer_st;
    clickZoom();
}

void Camera::clickZoom() {
    ViewState& view = state().view;
    if (view.zoomSfxTimer > 0) return;
    view.zoomSfxTimer = 2;
    if (tenths(view.zoomSfxMem) == tenths(view.zoomed)) return;
    view.zoomSfxMem = view.zoomed;
    if (state().run.playerInControl()) root().sfxGo(Sfx::DialClick);
}

void Camera::zoomIn() {
    ViewState& view = state().view;
    root().child("miree.miree").setScaleX(1.05);
    view.zoom = std::min(view.zoom + view.zoomSpeed * slowmotion(), view.zoomMax);
    zoomCheck();
}

void Camera::centreOn(Point inLevel) {
    world().setScale(state().view.zoomed);
    world().setPosition(offsetFor(inLevel));
}

void Camera::holdAssaultZoom() {
    if (!state().run.assault() || !state().run.playerInControl()) return;
    state().view.zoom = 0.7;
    if (state().view.zoomed != state().view.zoom) zoomCheck();
}

void Camera::follow() {
    ViewState& view = state().view;
    if (state().run.act == Act::BulletCamera) return;

    if (state().run.act == Act::Scripted) {
        followAnchor();
    } else {
        const Point offset = offsetFor(view.mousePosi * 2);
        headFor(state().run.assault() ? keptInScene(offset, levelSize * view.zoomed) : offset, 0.35);
    }
    if (!view.zoomOn && state().run.sniper()) {
        headFor(screenCentre - levelSize * world().scaleY() / 2, 1);
        state().sway.breath = {};
    }
    view.camSpeed *= slowmotion();
    const Point target = Point{view.sx, view.sy} + state().sway.breath;
    world().setPosition(approach(world().position(), target, view.camSpeed));
}

void Camera::followAnchor() {
    ViewState& view = state().view;
    view.camSpeed = 0.4;
    if (view.camOn == 0) return;
    if (view.camOnZoom != 0 && tenths(view.camOnZoom) != tenths(view.zoom)) {
        view.zoom = approach(view.zoom, view.camOnZoom, 0.1);
        zoomCheck();
    }
    const Point anchor = level().anchor(view.camOn).position();
    view.mousePosi = anchor / 2;
    headFor(offsetFor(anchor), view.camSpeed);
}

void Camera::headFor(Point offset, double speed) {
    state().view.sx = offset.x;
    state().view.sy = offset.y;
    state().view.camSpeed = speed;
}

/// A scene too small for the screen is centred on it.
Point Camera::keptInScene(Point offset, Point extent) const {
    const auto keep = [](double value, double least, double most) {
        return least > most ? (least + most) / 2 : std::clamp(value, least, most);
    };
    const Rect& visible = root().rd.visible;
    return {keep(offset.x, visible.right - extent.x, visible.left),
            keep(offset.y, visible.bottom - extent.y, visible.top)};
}

void Camera::shake() {
    double& shake = state().view.shake;
    if (shake > 0) {
        const Point jolt{random().between(-0.5, 0.5), random().between(-0.5, 0.5)};
        world().moveBy(jolt * shake * slowmotion());
        shake -= slowmotion();
    }
    // The shaken view of an assault mission stays within the scene, as the steady one does.
    if (state().run.assault())
        world().setPosition(keptInScene(world().position(), levelSize * state().view.zoomed));
}

}  // namespace torvane
