/*
 * Moves a room's picture on each frame and tells the room how. prog waits for a ready room, notes
 * the resting place once, then trembles, sways and tilts the parent clip; the chosen tilt also
 * drives the rolling and swinging values. moveProps comes last, so the props get this frame's
 * Ride.
 */
#include "hub/rooms/room_sway.h"

#include <algorithm>
#include <utility>

#include "hub/rooms/room.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr double steepestTilt = 1.25;
constexpr double swingReach = 5;

double withinProps(double position) {
    return std::clamp(position, 1.0, 100.0);
}

}  // namespace

void RoomSway::onCreated() {
    setVisible(false);
    attach("prog", [this] { prog(); });
}

void RoomSway::prog() {
    Room* room = ancestor<Room>();
    if (!room || !room->ready()) return;
    if (!rest_) start();
    tremble();
    sway();
    tilt();
    rollAndSwing();
    room->moveProps(ride_);
}

void RoomSway::start() {
    rest_ = parent()->position();
    ride_.stadeRoll = stadeRollSx_ = random().between(0, 100);
    ride_.stadeRot = random().between(0, 100);
    stadeRotSwing_ = random().between(-10, 10);
}

void RoomSway::tremble() {
    // Zeroed as it is taken, so one jolt counts once. It then fades by 1 a frame, from 20 to 19
    // and on down to 1, which keeps a slight tremble going.
    if (root().truckShake != 0) ride_.shake = std::exchange(root().truckShake, 0);
    const double reach = ride_.shake * 0.75;
    parent()->moveBy({random().between(-reach, reach), random().between(-reach, reach)});
    ride_.shake = std::max(1.0, ride_.shake - 1);
}

void RoomSway::sway() {
    const Point path{child("boxx.boxx").x(), child("boxx.boxx.boxx").y()};
    // Covers a fifth of the way to the resting place plus half the path, which also keeps the
    // trembling from carrying the picture off.
    parent()->moveBy((*rest_ + path * 0.5 - parent()->position()) * 0.2);
}

void RoomSway::tilt() {
    if (rotTimer_ > 0) {
        --rotTimer_;
    } else {
        rotTimer_ = random().between(0, 10);
        rot_ = random().between(-steepestTilt, steepestTilt);
    }
    parent()->setRotation(approach(parent()->rotation(), rot_, 0.1));
}

void RoomSway::rollAndSwing() {
    stadeRollSx_ = withinProps(stadeRollSx_ + rot_ * 6);
    ride_.stadeRoll = approach(ride_.stadeRoll, stadeRollSx_, 0.2);

    stadeRotSwing_ += stadeRotAcc_ * 2;
    if (stadeRotSwing_ < -swingReach) stadeRotAcc_ = 1;
    if (stadeRotSwing_ > swingReach) stadeRotAcc_ = -1;
    // With a tilt of 0.5 and a swing of 2 the goal is 50 + 20 + 10 = 80; coming from 50, this
    // frame reaches 56.
    ride_.stadeRot = withinProps(approach(ride_.stadeRot, 50 + rot_ * 40 + stadeRotSwing_ * 5, 0.2));
}

void RoomSway::expose(Fields& fields) {
    GameClip::expose(fields);
    fields.add("aa.shake", ride_.shake);
    fields.add("aa.rot", rot_);
    fields.add("aa.rotTimer", rotTimer_);
    fields.add("aa.stadeRoll", ride_.stadeRoll);
    fields.add("aa.stadeRot", ride_.stadeRot);
}

}  // namespace torvane
