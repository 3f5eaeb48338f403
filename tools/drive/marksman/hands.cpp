// The marksman's handiwork: the aim, the controls and the trigger.

#include <algorithm>

#include "drive/marksman/marksman.h"

namespace torvane {
namespace {

/// Where the aiming finger drags: clear of the gauges and of the right-hand controls.
constexpr Rect aimPad{150, 70, 490, 410};
/// The share of the way to the aim that the camera goes in a tick.
constexpr double cameraEase = 0.35;
/// He lets go of the trigger before it slows time, or before slow motion makes his hands shake.
constexpr int longestQuickPress = 5;
constexpr double mostHeat = 110;

Point limited(Point step, double length) {
    const double own = distance(step, {});
    return own <= length ? step : step * (length / own);
}

}  // namespace

/// Aims ahead of the goal, since the camera trails the aim, and against the sway.
void Marksman::steer(Point goal, Point pace) {
    const Point off = goal - mission_->camera.toLevel(screenCentre);
    const double ease = cameraEase * std::max(state().run.slowmotion, 0.1);
    const Point sway = state().sway.breath / state().view.zoomed;
    dragAim((goal + pace / ease + limited(off * (0.6 / ease - 1), 50) + sway) / 2);
}

void Marksman::dragAim(Point to) {
    to = {std::clamp(to.x, 0.0, screenSize.x), std::clamp(to.y, 0.0, screenSize.y)};
    const Point drag = (to - state().view.mousePosi) / state().view.dragFactor();
    if (!aimer_.position()) return aimer_.touch(aimPad.centre() - limited(drag / 2, aimPad.width() / 2 - 1));

    const Point next = *aimer_.position() + limited(drag, Finger::topSpeed);
    aimPad.contains(next) ? aimer_.touch(next) : aimer_.lift();
}

/// Plans a stroke of the thumb, if anything needs seeing to before the next shot.
bool Marksman::doChore(const Order& order) {
    const TouchZones zones = mission_->zones();
    const WeaponState& weapon = state().weapon;
    if (weapon.reloading != Reloading::Ready) return false;

    const bool low = weapon.mag == 0 || (!order && weapon.mag * 2 < weapon.magCapacity);
    const bool dark = state().scenery.night() && !state().scenery.nightvisionOn;
    if (low || dark) {
        thumb_.tap(low ? zones.reloadButton() : zones.nightVisionButton());
        return true;
    }
    if (state().run.assault()) return false;
    return setZoom() || setGauge(state().gauges.wind, zones.wind(), 1) ||
           setGauge(state().gauges.distance, zones.distance(), 0.25);
}

bool Marksman::setZoom() {
    const ViewState& view = state().view;
    const double wanted = std::max(std::exchange(zoomWanted_, 0), view.zoomOn ? 0.0 : 1.0);
    if (wanted == 0) return false;

    const Point slider = mission_->zones().zoomSlider();
    const double share = (wanted - view.zoomMin) / view.zoomMax;
    const Point mark{slider.x, slider.y + (2 * share - 1) * TouchZones::zoomSliderReach};
    thumb_.stroke({slider.x, std::min(mark.y, mission_->zones().zoom(view.zoomMax).bottom)}, mark);
    return true;
}

bool Marksman::setGauge(const Gauge& gauge, const Rect& zone, double unitsPerPixel) {
    // A hair above the value, so that one which lies on a half rounds the same way.
    const double toGo = (gauge.gageHandicap + 0.01 - gauge.gage) / unitsPerPixel;
    if (!state().view.zoomOn || std::abs(gauge.gageHandicap - gauge.gage) < 0.02) return false;

    const Point half = limited({toGo / 2, 0}, zone.width() / 2 - 1);
    thumb_.stroke(zone.centre() - half, zone.centre() + half);
    return true;
}

bool Marksman::gunReady() const {
    const WeaponState& weapon = state().weapon;
    return weapon.mag > 0 && weapon.reloading == Reloading::Ready && weapon.cooling <= 0.65 &&
           !mission_->gun.bulletInFlight();
}

/// The shot leaves on release, so he presses when it looks right and looks again before he lifts.
void Marksman::workTrigger(const Order& order) {
    const TouchZones zones = mission_->zones();
    const Point drift{1.0 * state().gauges.wind.error(), 1.0 * state().gauges.distance.error()};
    const Point sight = approach(mission_->scope.sight(), screenCentre + state().sway.reload, 0.3);
    const bool steady = state().view.zoomOn && distance(mission_->scope.sight(), screenCentre) < 12;
    const bool sure = steady && gunReady() && tracker_.sureHit(mission_->camera.toLevel(sight + drift));

    const Point grip{zones.trigger().left + 20, zones.triggerButton().y};
    if (!thumb_.position()) {
        if (sure) thumb_.touch(grip);
        return;
    }
    const ControlState& controls = state().controls;
    const bool slowing = order.slow && order.fire && controls.slowmotionCooling < mostHeat;
    if (sure && (!slowing || state().run.slowmotion < 0.35)) return thumb_.lift();
    if (slowing || controls.pressedTimer < longestQuickPress) return;

    // Sliding off the trigger takes the shot back.
    const Point off = grip - Point{24, 0};
    thumb_.stroke(off, off);
    thumb_.carryOn();
}

/// A press fires at the point under it; another finger brings a target into view.
void Marksman::fireAssault(const Order& order) {
    const TouchZones zones = mission_->zones();
    const Point point = order ? mission_->camera.toScreen(tracker_.lead()) : screenCentre;
    const bool reachable =
        root_.rd.visible.contains(point) && !zones.reload().contains(point) && !zones.pause().contains(point);
    reachable ? aimer_.lift() : dragAim(tracker_.lead() / 2);

    const bool fire = order && reachable && gunReady() && tracker_.sureHit(tracker_.lead());
    fire && !pointer_.position() ? pointer_.touch(point) : pointer_.lift();
}

}  // namespace torvane
