#pragma once

#include <cstddef>
#include <cstdint>

#include "stage/drawing.h"

namespace torvane {

/// Pixels that belong to someone else: rows from the top, premultiplied 0xAARRGGBB.
struct Surface {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< From one row to the next, in pixels (not bytes).

    static Surface of(Image& image) { return {image.pixels.data(), image.width, image.height, image.width}; }

    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    /// The box must lie within the surface.
    Surface part(int x, int y, int partWidth, int partHeight) const {
        return {row(y) + x, partWidth, partHeight, stride};
    }
};

/// A transparent picture.
inline Image blankImage(int width, int height) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

}  // namespace torvane
