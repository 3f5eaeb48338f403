#pragma once

#include <cstdint>

#include "stage/numbers.h"

namespace torvane {

/// The source of all chance in the game. The same seed gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    /// Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * next(); }

    /// A whole number from `low` to `high`. It is a rounded draw, so the two ends come half as often
    /// as each number between them; the game's odds are tuned to that.
    int pick(int low, int high) { return roundHalfUp(between(low, high)); }

    bool chance(double probability) { return next() < probability; }

private:
    std::uint64_t state_;
};

}  // namespace torvane
