#pragma once

#include <cmath>
#include <numbers>

namespace torvane {

inline constexpr int ticksPerSecond = 30;

/// The game's one way of rounding: halves go up, so 2.5 gives 3 and -2.5 gives -2.
inline int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// One step of an ease-out: `value` after closing `share` of its distance to `target`.
constexpr double approach(double value, double target, double share) {
    return value + (target - value) * share;
}

}  // namespace torvane
