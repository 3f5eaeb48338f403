/*
 * Works out where the world must lie, and at what scale, for the aim or an anchor to be in the
 * middle of the screen. `mousePosi` is kept at half the level's scale, hence the doubling wherever
 * it becomes a level point. follow picks a target and a speed through headFor and then eases the
 * world towards it, while centreOn places it at once. shake moves the world but not the target, so
 * follow draws it back.
 */
#include "gameplay/view/camera.h"

#include <algorithm>

#include "gameplay/mission.h"

namespace torvane {
namespace {

// Zooms are compared in whole tenths, so a difference too small to matter, such as 0.98 against
// 1.02, counts as none.
int tenths(double zoom) {
    return roundHalfUp(zoom * 10);
}

}  // namespace

void Camera::zoomCheck() {
    ViewState& view = state().view;
    view.zoomed = view.zoom * view.zoomAdjust;
    // Cleared before the breath is used below, so the bullet camera is centred without sway.
    if (state().bulletCamera.slowbulletOn) state().sway.breath = {};

    if (state().run.act == Act::Scripted) {
        // A scripted scene glides to its anchor at the new scale; the camera step takes it there.
        if (view.camOn != 0) headFor(offsetFor(level().anchor(view.camOn).position()), view.camSpeed);
        world().setScale(view.zoomed);
    } else {
        centreOn(view.mousePosi * 2 - state().sway.breath);
    }
    view.zoomCheckTimer = view.zoomCheckTimer_st;
    clickZoom();
}

// Clicks when the zoom has reached another tenth since the last change noted: 1.02 to 1.04 is
// silent, 1.04 to 1.06 is heard. The new value is noted even while the player has no control, so a
// scene's zooming doesn't click later.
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
    // A brief widening of the sight, which Scope eases back to 1.
    root().child("miree.miree").setScaleX(1.05);
    view.zoom = std::min(view.zoom + view.zoomSpeed * slowmotion(), view.zoomMax);
    zoomCheck();
}

// The offset is computed from `zoomed`, not from the world's own scale, so `zoomed` must be up to
// date before the call, as zoomCheck sees to.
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
        // In an assault the scene has to cover the screen; a sniper may aim past its edges.
        headFor(state().run.assault() ? keptInScene(offset, levelSize * view.zoomed) : offset, 0.35);
    }
    if (!view.zoomOn && state().run.sniper()) {
        // The overview holds to the bounds of the raised scope, so on a tall screen it rests on the scene's
        // floor. Across a screen wider than those bounds allow, it stays centred.
        const Point overview = screenCentre - levelSize * world().scaleY() / 2;
        // Replaces the target set above. At speed 1 the overview is meant to be reached in one
        // step instead of a glide.
        headFor(keptInScene(overview, levelSize * view.zoomed, overview), 1);
        state().sway.breath = {};
    }
    // Each branch above has just set the speed afresh; without that, this product would shrink it
    // step after step.
    view.camSpeed *= slowmotion();
    const Point target = Point{view.sx, view.sy} + state().sway.breath;
    world().setPosition(approach(world().position(), target, view.camSpeed));
}

void Camera::followAnchor() {
    ViewState& view = state().view;
    // Set before the return, so that without an anchor the world still glides to the last target.
    view.camSpeed = 0.4;
    if (view.camOn == 0) return;
    // A `camOnZoom` of 0 leaves the zoom alone. The zooming comes before the offset is taken,
    // since that depends on `zoomed`.
    if (view.camOnZoom != 0 && tenths(view.camOnZoom) != tenths(view.zoom)) {
        view.zoom = approach(view.zoom, view.camOnZoom, 0.1);
        zoomCheck();
    }
    const Point anchor = level().anchor(view.camOn).position();
    // Carries the aim along, so it is already at the anchor when the scene ends.
    view.mousePosi = anchor / 2;
    headFor(offsetFor(anchor), view.camSpeed);
}

void Camera::headFor(Point offset, double speed) {
    state().view.sx = offset.x;
    state().view.sy = offset.y;
    state().view.camSpeed = speed;
}

// Each axis is judged by itself. On a screen from 0 to 800, a scene 2000 wide may lie at -1200 to
// 0. One 600 wide gives 200 to 0, an empty range, and goes to the middle, 100, unless the caller
// names another place.
Point Camera::keptInScene(Point offset, Point extent, std::optional<Point> whenTooSmall) const {
    const Rect& visible = root().rd.visible;
    const Point least{visible.right - extent.x, visible.bottom - extent.y};
    const Point most{visible.left, visible.top};
    const Point tooSmall = whenTooSmall.value_or((least + most) / 2);
    const auto keep = [](double value, double low, double high, double otherwise) {
        return low <= high ? std::clamp(value, low, high) : otherwise;
    };
    return {keep(offset.x, least.x, most.x, tooSmall.x), keep(offset.y, least.y, most.y, tooSmall.y)};
}

void Camera::shake() {
    double& shake = state().view.shake;
    if (shake > 0) {
        const Point jolt{random().between(-0.5, 0.5), random().between(-0.5, 0.5)};
        // A shake of 40 throws the world by up to 20 units each way at full speed, and loses 1 per
        // step.
        world().moveBy(jolt * shake * slowmotion());
        shake -= slowmotion();
    }
    if (state().run.assault()) world().setPosition(heldNearScene(world().position()));
}

/// Looser than the camera step's bounds: only a strong shake carries the view past the scene's right or
/// bottom edge, and the next step pulls it back.
Point Camera::heldNearScene(Point offset) const {
    const Rect& visible = root().rd.visible;
    const double zoomed = state().view.zoomed;
    return {std::max(std::min(offset.x, visible.left), -visible.right * zoomed),
            std::max(std::min(offset.y, visible.top), -visible.bottom * zoomed)};
}

}  // namespace torvane
