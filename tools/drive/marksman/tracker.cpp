#include "drive/marksman/tracker.h"

#include <algorithm>
#include <array>

namespace torvane {
namespace {

/// The frames over which a speed is judged.
constexpr double memory = 3;

}  // namespace

void Tracker::follow(const Order& order) {
    if (order.target != order_.target || !order.target) {
        ticksSeen_ = 0;
        sightings_.clear();
    } else {
        ++ticksSeen_;
    }
    order_ = order;
    if (!order.target) return;

    time_ += worldPace();
    sightings_.push_back({time_, person() ? person()->position() : *order.at, *order.at});
    while (sightings_.size() > 2 && time_ - sightings_[1].time >= memory) sightings_.pop_front();
}

Point Tracker::velocity(Point Sighting::*point) const {
    const double span = sightings_.empty() ? 0 : sightings_.back().time - sightings_.front().time;
    return span > 0 ? (sightings_.back().*point - sightings_.front().*point) / span : Point{};
}

Point Tracker::pace() const {
    return velocity(&Sighting::base) * worldPace();
}

bool Tracker::hintHoldsSlowMotion() const {
    const GameRoot& root = mission_.root();
    return root.userVars.hintActivated != 0 && root.mission.run.slowmotion < 1;
}

/// How far the world moves in a tick. Slow motion wears off by a tenth a tick, so when a hint holds it the
/// world moves a tenth faster than the hint's own setting says, before the hint sets it back.
double Tracker::worldPace() const {
    const double slowmotion = mission_.root().mission.run.slowmotion;
    return hintHoldsSlowMotion() ? std::min(slowmotion + 0.1, 1.0) : slowmotion;
}

/// A bullet ignores slow motion, which wears off once the trigger is released unless a hint holds it.
double Tracker::flightTime() const {
    const double slowmotion = mission_.root().mission.run.slowmotion;
    const bool held = hintHoldsSlowMotion();
    double time = 0;
    for (int frame = 1; frame <= mission_.gun.flightFrames(); ++frame)
        time += std::min(slowmotion + 0.1 * (held ? 1 : frame), 1.0);
    return time;
}

Point Tracker::travel() const {
    return velocity(&Sighting::base) * flightTime();
}

/// A person who is about to stop, set off or finish a movement cannot be led.
bool Tracker::aboutToChange() const {
    const Person* walker = person();
    if (!walker) return false;
    if (!walker->moving) {
        const Point stir = (velocity(&Sighting::at) - velocity(&Sighting::base)) * flightTime();
        return aboutToLeave(*walker) || walker->movingAnimTimer > 0 || distance(stir, {}) > order_.margin;
    }
    const Point stride = velocityAlong(walker->speed, walker->speedMove * walker->scaleY() * flightTime());
    const double toGo = distance(mission_.level().waypoint(walker->posi).position(), walker->position());
    const bool arriving = toGo - Person::arrivalRadius * walker->scaleY() < distance(stride, {});
    const bool turning = distance(stride, travel()) > order_.margin;
    return arriving || turning || walker->jumpWallTimer > 0;
}

bool Tracker::aboutToLeave(const Person& person) const {
    const int next =
        person.posiHide != 0 ? person.posiHide : mission_.root().mission.people.posi[person.posi].next;
    return person.posiTimer < flightTime() && next != 0 && next != person.posi &&
           mission_.persons.checkAvailablePosi(person, next);
}

bool Tracker::blocked(Point landing) const {
    const int depth = order_.target->depth();
    if (mission_.impacts.targetAt(landing).depth > depth) return true;

    const Level& level = mission_.level();
    for (int slot = 1; slot <= mission_.root().mission.people.enemiesMax; ++slot) {
        const Person& other = level.person(slot);
        if (!other.active() || !other.moving || other.depth() <= depth) continue;
        const Point stride = velocityAlong(other.speed, other.speedMove * other.scaleY() * flightTime());
        const Rect path = other.child("anims").stageBounds();
        if (path.contains(level.toStage(landing - stride))) return true;
    }
    return false;
}

bool Tracker::sureHit(Point landing) const {
    if (!order_.fire || ticksSeen_ < reactionTicks || aboutToChange()) return false;
    const double margin = order_.margin;
    const std::array<Point, 5> around{{{0, 0}, {-margin, 0}, {margin, 0}, {0, -margin}, {0, margin}}};
    const auto onShape = [&, now = landing - travel()](Point offset) {
        return order_.shape->hitTest(mission_.level().toStage(now + offset));
    };
    return std::ranges::all_of(around, onShape) && !blocked(landing);
}

}  // namespace torvane
