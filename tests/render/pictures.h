#pragma once

#include <algorithm>
#include <cstdlib>

#include "render/renderer.h"

namespace torvane {

inline Shape filled(Path path, Paint paint, FillRule rule = FillRule::NonZero) {
    return {.path = std::make_shared<Path>(std::move(path)), .paint = std::move(paint), .fillRule = rule};
}

inline DrawArt artOf(std::vector<Drawing::Item> items) {
    return {std::make_shared<Drawing>(std::move(items))};
}

inline Image drawn(Renderer& renderer, const DrawList& list, const Matrix& matrix, int width, int height) {
    Image image = blankImage(width, height);
    renderer.draw(list, matrix, Surface::of(image));
    return image;
}

/// The largest difference in any channel.
inline int difference(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (const int shift : {0, 8, 16, 24}) {
        largest = std::max(largest,
                           std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255)));
    }
    return largest;
}

inline int difference(const Image& a, const Image& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        if (a.pixels[i] != b.pixels[i]) largest = std::max(largest, difference(a.pixels[i], b.pixels[i]));
    }
    return largest;
}

}  // namespace torvane
