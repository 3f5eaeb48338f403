#pragma once

#include <optional>

// How a won mission is scored.

namespace torvane {

inline constexpr int starsPerMission = 3;
inline constexpr int cashPerStar = 1000;

/// A win is worth one star, and each of these targets that it meets another.
struct StarTargets {
    int accuracyReach;  ///< In percent.
    int timeReach;      ///< In seconds.

    bool accurateEnough(int percent) const { return percent >= accuracyReach; }
    bool fastEnough(double frames) const;
    int starsFor(int accuracy, double frames) const;
};

/// Nothing for the special stages that award their own stars.
std::optional<StarTargets> starTargets(int mission);

}  // namespace torvane
