/*
 * Turns touches into a map centre and a zoom, and those into the place of the map's corner.
 * follow() settles the zoom first, because both the speed of a pan and the limits of the centre
 * depend on it. The last finger position and gap are stored even while locked, so that unlocking
 * causes no jump.
 */
#include "hub/map/map_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/screen.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr Point mapSize{3600, 1710};
constexpr Point screenSize{designWidth, designHeight};
constexpr double zoomPerUnit = 0.0018;
constexpr double panSpeed = 1.3;
constexpr double tapSlack = 8;
constexpr int framesBeforePan = 2;

Point clamped(Point point, Point low, Point high) {
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)};
}

}  // namespace

bool MapCamera::follow(const Touches& touches, bool locked) {
    pinch(touches, locked);
    zoomed = locked ? 1 : std::clamp(zoomed, farthest, closest);
    const bool panning = pan(touches, locked);
    const Point range = (mapSize - screenSize) / 2 * zoomed;
    centre = clamped(centre, mapSize / 2 - range, mapSize / 2 + range);
    return panning;
}

Point MapCamera::origin() const {
    return clamped(middle_ - centre * zoomed, screenSize - mapSize * zoomed, {});
}

void MapCamera::pinch(const Touches& touches, bool locked) {
    const double hyp =
        touches[1].active && touches[2].active ? distance(touches[1].posi, touches[2].posi) : 0;
    // The first frame of a pinch only stores the gap, as there is nothing to compare it with.
    if (hyp > 0 && lastHyp_ > 0 && !locked) {
        dragOn_ = true;
        zoomed += (hyp - lastHyp_) * zoomPerUnit;
    }
    lastHyp_ = hyp;
}

bool MapCamera::pan(const Touches& touches, bool locked) {
    const Point pull = lastPosi_ - touches[1].posi;
    lastPosi_ = touches[1].posi;
    if (!touches[1].active) {
        dragOn_ = false;
        pressedTimer_ = framesBeforePan;
        return false;
    }
    // A new touch starts to pan on its second frame. The timer stands still while a second finger
    // is down.
    if (touches[2].active || --pressedTimer_ > 0 || locked) return false;

    // The further out the view, the more map passes per unit of finger: 1.3 at zoom 1, 1.95 at
    // 0.5.
    centre = centre + pull * panSpeed * (2 - zoomed);
    if (std::abs(pull.x) + std::abs(pull.y) > tapSlack) dragOn_ = true;
    return true;
}

void MapCamera::expose(Fields& fields) {
    fields.add("aa.sx", centre.x);
    fields.add("aa.sy", centre.y);
    fields.add("aa.zoomed", zoomed);
    fields.add("aa.dragOn", dragOn_);
    fields.add("aa.pressedTimer", pressedTimer_);
}

}  // namespace torvane
