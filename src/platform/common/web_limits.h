#pragma once

#include <chrono>
#include <cstddef>

namespace torvane {

struct WebLimits {
    std::chrono::milliseconds connectTime{8'000};
    std::chrono::milliseconds totalTime{20'000};
    /// How long an upload may hold up the app's exit.
    std::chrono::milliseconds exitTime{1'000};
    std::size_t replyBytes = 4 << 20;
};

}  // namespace torvane
