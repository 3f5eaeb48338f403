/*
 * Sets markers afloat near their pins and fits portraits into frames. tieTo() comes first, then
 * seekSpot() until placed() holds; after that drift() moves the marker about its spot and turns
 * its line to the pin.
 */
#include "hub/map/friend_marker.h"

#include <algorithm>
#include <cmath>

#include "stage/picture.h"
#include "stage/random.h"

namespace torvane {
namespace {

constexpr double portraitSize = 81;
constexpr double clearance = 150;
constexpr double driftRange = 15;
constexpr double reach = 41;
constexpr double gapAtPin = 38;

void sway(double& offset, double& speed) {
    // Pointing the speed back at the centre, instead of flipping its sign, keeps an offset still
    // past 15 from turning outwards again.
    if (std::abs(offset) > driftRange) speed = std::copysign(speed, -offset);
    offset += speed;
}

}  // namespace

void showPortrait(const Clip& framed, std::shared_ptr<const Image> picture) {
    Clip& holder = framed.child("picBox.boxx");
    if (Clip* previous = holder.find("picHolderBoxx")) previous->remove();
    if (!picture) return;  // The frame stays empty.
    Clip& shown = holder.add(std::make_shared<Picture>(std::move(picture)), "picHolderBoxx");
    // The shorter side decides, so no part of the frame stays bare: a 100 by 200 picture becomes
    // 81 by 162, and is then moved up by 40.5 to centre it.
    shown.setScale(portraitSize / std::min(shown.width(), shown.height()));
    shown.setPosition(Point{portraitSize - shown.width(), portraitSize - shown.height()} / 2);
}

void FriendMarker::tieTo(Point pin) {
    pin_ = spot_ = pin;
    setVisible(false);
    speed_ = {random().chance(0.5) ? 0.75 : -0.75, random().chance(0.5) ? 0.5 : -0.5};
    offset_ = {random().between(-driftRange, driftRange), random().between(-driftRange, driftRange)};
}

void FriendMarker::seekSpot(std::span<const Point> taken) {
    const Point trial =
        pin_ + Point{random().between(-0.5, 0.5), random().between(-0.5, 0.5)} * findingSpotRange_;
    placed_ = std::ranges::none_of(taken, [&](Point other) { return distance(other, trial) < clearance; });
    if (placed_) {
        spot_ = trial;
    } else {
        // The first try falls within 75 of the pin on either axis; each failure widens that by 10.
        findingSpotRange_ += 20;
    }
}

void FriendMarker::drift() {
    sway(offset_.x, speed_.x);
    sway(offset_.y, speed_.y);
    setPosition(spot_ + offset_);

    const Point toPin = pin_ - position();
    child("lineBoxx").setRotation(toDegrees(std::atan2(toPin.y, toPin.x)));
    child("lineBoxx.boxx").setWidth(distance(pin_, position()) - gapAtPin);
}

bool FriendMarker::isUnder(Point finger) const {
    return visible() && distance(fromStage(finger), {}) <= reach;
}

}  // namespace torvane
