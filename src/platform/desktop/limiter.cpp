/*
 * Applies one gain to both channels of each frame, and carries it from buffer to buffer in gain_.
 */
#include "platform/desktop/limiter.h"

#include <algorithm>
#include <cmath>

namespace torvane {

void Limiter::process(std::span<float> interleaved) {
    constexpr float ceiling = 0.98f;
    constexpr float recoveryPerFrame = 1.0001f;  // 6 dB in a sixth of a second.
    for (std::size_t at = 0; at + 1 < interleaved.size(); at += 2) {
        float& left = interleaved[at];
        float& right = interleaved[at + 1];
        // Counting the ceiling as a peak keeps the gain at 1 or below. A peak of 1.96 cuts it to
        // 0.98 / 1.96 = 0.5 at once.
        const float peak = std::max({std::abs(left), std::abs(right), ceiling});
        gain_ = std::min(gain_ * recoveryPerFrame, ceiling / peak);
        left *= gain_;
        right *= gain_;
    }
}

}  // namespace torvane
