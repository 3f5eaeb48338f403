#pragma once

#include <vector>

#include "render/canvas.h"
#include "render/pixels.h"

namespace torvane {

/// A square of a drawing, as pixels. One that is a single colour, or empty, stores only that.
class Tile {
public:
    static constexpr int size = 64;
    /// With an allowance for the table that holds it.
    static constexpr std::size_t leastBytes = 96;
    static constexpr std::size_t mostBytes = leastBytes + size * size * sizeof(Pixel);

    /// Takes its pixels from a square of its own size.
    void capture(const Canvas& square);

    /// Lays the tile, which stands on `place`, over as much of the canvas as it meets.
    void draw(const Canvas& canvas, const PixelBox& place, Cover opacity) const;

    bool empty() const { return pixels_.empty() && color_ == 0; }
    bool opaque() const { return opaque_; }
    std::size_t bytes() const { return pixels_.empty() ? leastBytes : mostBytes; }

private:
    std::vector<Pixel> pixels_;
    Pixel color_ = 0;
    bool opaque_ = false;
};

}  // namespace torvane
