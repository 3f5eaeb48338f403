#pragma once

#include "platform/clock.h"
#include "stage/numbers.h"

namespace torvane {

/// A clock that moves only with the ticks, or by hand.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixSecondsAtLaunch) : launch_(unixSecondsAtLaunch) {}

    std::int64_t unixSeconds() const override { return launch_ + ticks_ / ticksPerSecond; }
    std::int64_t millisecondsSinceLaunch() const override { return ticks_ * 1000 / ticksPerSecond; }

    void tick() { ++ticks_; }
    /// Moves the wall clock alone, either way.
    void skip(std::int64_t seconds) { launch_ += seconds; }

private:
    std::int64_t launch_;
    std::int64_t ticks_ = 0;
};

}  // namespace torvane
