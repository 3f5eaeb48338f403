#pragma once

#include <deque>
#include <optional>

#include "stage/geometry.h"

namespace torvane {

class Driver;

/// One of the marksman's fingers. It does one thing a tick, and drags no faster than a person's.
class Finger {
public:
    static constexpr double topSpeed = 60;

    Finger(Driver& driver, int id) : driver_(driver), id_(id) {}

    const std::optional<Point>& position() const { return position_; }
    /// Comes down there, or if it is down already slides that way.
    void touch(Point position);
    void lift();

    /// Plans a stroke, which carryOn() then makes over the next ticks.
    void stroke(Point from, Point to);
    void tap(Point position) { stroke(position, position); }
    void forgetStroke() { stroke_.clear(); }
    /// False when there was no stroke to carry on with.
    bool carryOn();

private:
    Driver& driver_;
    int id_;
    std::optional<Point> position_;
    std::deque<std::optional<Point>> stroke_;  ///< It ends with a lift.
};

}  // namespace torvane
