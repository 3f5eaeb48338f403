#pragma once

#include <cstdint>
#include <vector>

#include "render/canvas.h"

namespace torvane {

/// Which pixels of a frame are known to be painted over, for going through it from front to back.
class Occlusion {
public:
    /// The frame's top-left corner is the origin. Boxes must lie within it.
    explicit Occlusion(const PixelBox& frame);

    void cover(const PixelBox& box);
    /// True of an empty box.
    bool hides(const PixelBox& box) const;

private:
    int rows_;
    std::vector<std::uint64_t> covered_;  ///< A bit for each pixel, in columns one word wide.
};

}  // namespace torvane
