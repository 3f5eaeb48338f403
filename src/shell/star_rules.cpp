/*
 * Scores a won mission. starTargets() finds the mission's targets by its number, and starsFor()
 * adds a star for each one met to the star for winning, so the result is 1 to 3.
 */
#include "shell/star_rules.h"

#include <utility>

#include "stage/numbers.h"

namespace torvane {
namespace {

constexpr std::pair<int, StarTargets> targetsByMission[] = {
    {1, {100, 180}}, {2, {100, 60}},   {3, {100, 30}},    {4, {75, 180}},   {5, {75, 120}},   {6, {100, 60}},
    {7, {80, 70}},   {8, {25, 45}},    {9, {80, 28}},     {10, {100, 40}},  {11, {100, 70}},  {12, {100, 43}},
    {13, {25, 180}}, {14, {85, 180}},  {15, {100, 30}},   {16, {100, 60}},  {17, {100, 64}},  {18, {90, 300}},
    {19, {30, 300}}, {20, {100, 120}}, {110, {100, 120}}, {111, {100, 75}}, {112, {100, 70}},
};

}  // namespace

// The limit becomes frames, and a finish exactly on it still counts.
bool StarTargets::fastEnough(double frames) const {
    return frames <= timeReach * ticksPerSecond;
}

int StarTargets::starsFor(int accuracy, double frames) const {
    return 1 + (accurateEnough(accuracy) ? 1 : 0) + (fastEnough(frames) ? 1 : 0);
}

// Numbers without a row, such as 101, give nothing.
std::optional<StarTargets> starTargets(int mission) {
    for (const auto& [number, targets] : targetsByMission) {
        if (number == mission) return targets;
    }
    return std::nullopt;
}

}  // namespace torvane
