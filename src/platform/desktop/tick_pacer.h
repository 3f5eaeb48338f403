#pragma once

#include <chrono>

namespace torvane {

/// Keeps the game at 30 ticks a second, and 9 in the background, whatever drawing costs.
class TickPacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit TickPacer(Time start) : next_(start) {}

    Time nextTick() const { return next_; }

    /// How many ticks to run before the next picture. Slow pictures are made up for with extra ticks, but a
    /// long stall is let go: the game does not race to catch up with it.
    int takeDueTicks(Time now, bool foreground);

private:
    Time next_;
};

}  // namespace torvane
