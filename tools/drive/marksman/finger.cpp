/*
 * Moves one finger by at most topSpeed a call, either straight to a point or along a stroke
 * planned beforehand and played back one entry at a time.
 */
#include "drive/marksman/finger.h"

#include "drive/driver.h"

namespace torvane {
namespace {

Point stepTowards(Point from, Point to) {
    const double length = distance(from, to);
    return length <= Finger::topSpeed ? to : from + (to - from) * (Finger::topSpeed / length);
}

}  // namespace

void Finger::touch(Point position) {
    if (position_) {
        position_ = stepTowards(*position_, position);
        driver_.move(id_, *position_);
    } else {
        position_ = position;
        driver_.down(id_, position);
    }
}

void Finger::lift() {
    if (position_) driver_.up(id_);
    position_.reset();
}

// From x = 0 to x = 150 this queues 0, 60, 120, 150 and an empty entry, which carryOn() takes as
// the lift. The loop ends because the last step returns the goal itself.
void Finger::stroke(Point from, Point to) {
    stroke_ = {from};
    while (stroke_.back() != to) stroke_.push_back(stepTowards(*stroke_.back(), to));
    stroke_.emplace_back();
}

bool Finger::carryOn() {
    if (stroke_.empty()) return false;
    stroke_.front() ? touch(*stroke_.front()) : lift();
    stroke_.pop_front();
    return true;
}

}  // namespace torvane
