#pragma once

#include <cmath>

#include "stage/geometry.h"
#include "stage/numbers.h"

namespace torvane {

inline constexpr Point screenSize{800, 480};
inline constexpr Point screenCentre = screenSize / 2;
inline constexpr Point levelSize{1600, 960};

/// The length of a step as walkers and bullets measure it: across plus down.
inline double manhattan(Point step) {
    return std::abs(step.x) + std::abs(step.y);
}

/// The velocity along `direction` whose Manhattan length is `speed`.
inline Point velocityAlong(Point direction, double speed) {
    const double length = manhattan(direction);
    return length == 0 ? Point{} : direction * (speed / length);
}

/// In degrees, clockwise from +x.
inline double angleOf(Point direction) {
    return toDegrees(std::atan2(direction.y, direction.x));
}

constexpr Point approach(Point value, Point target, double share) {
    return value + (target - value) * share;
}

/// Takes `step` off a timer that is still running; true once there was nothing left to take.
template <class T>
bool runOut(T& timer, double step = 1) {
    if (timer <= 0) return true;
    timer -= static_cast<T>(step);
    return false;
}

/// Takes `step` off a timer that is still running; true from the pass that empties it on.
template <class T>
bool runDown(T& timer, double step = 1) {
    if (timer > 0) timer -= static_cast<T>(step);
    return timer <= 0;
}

}  // namespace torvane
