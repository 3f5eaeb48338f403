#pragma once

#include <span>

namespace torvane {

/// Turns a stereo mix down while it would clip, as overlapping shots do, and lets it back up slowly.
/// A mix that stays within full scale passes unchanged.
class Limiter {
public:
    void process(std::span<float> interleaved);

private:
    float gain_ = 1;
};

}  // namespace torvane
