/*
 * Counts the ticks that have come due since the last call, moving the deadline by whole periods so
 * that small delays do not add up.
 */
#include "platform/desktop/tick_pacer.h"

#include "stage/numbers.h"

namespace torvane {

int TickPacer::takeDueTicks(Time now, bool foreground) {
    constexpr int ticksPerSecondInBackground = 9;
    constexpr int mostAtOnce = 4;
    const auto period =
        Time::duration(std::chrono::seconds(1)) / (foreground ? ticksPerSecond : ticksPerSecondInBackground);

    int due = 0;
    for (; next_ <= now && due < mostAtOnce; next_ += period) ++due;
    // Still behind after four ticks: the backlog is dropped and the next tick falls one period
    // from now.
    if (next_ <= now) next_ = now + period;
    return due;
}

}  // namespace torvane
