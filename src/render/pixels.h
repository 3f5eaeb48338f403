#pragma once

#include <cstdint>

#include "stage/color.h"

namespace torvane {

/// Premultiplied 0xAARRGGBB.
using Pixel = std::uint32_t;

/// How much of a pixel is covered, or of a colour is let through: 0 to 255.
using Cover = std::uint32_t;

inline constexpr Cover fullCover = 255;
inline constexpr Pixel opaqueBlack = 0xff000000;

Cover toCover(double share);
Pixel toPixel(Color color);
Color toColor(Pixel pixel);

constexpr Cover alphaOf(Pixel pixel) {
    return pixel >> 24;
}

/// Every channel times cover / 255, rounded. Two channels share each multiplication.
constexpr Pixel faded(Pixel pixel, Cover cover) {
    constexpr Pixel pairs = 0x00ff00ff;
    const Pixel redBlue = (pixel & pairs) * cover + 0x00800080;
    const Pixel alphaGreen = (pixel >> 8 & pairs) * cover + 0x00800080;
    return ((redBlue + (redBlue >> 8 & pairs)) >> 8 & pairs) |
           ((alphaGreen + (alphaGreen >> 8 & pairs)) & ~pairs);
}

constexpr Pixel over(Pixel above, Pixel below) {
    return above + faded(below, fullCover - alphaOf(above));
}

/// Lays one colour over a run of pixels.
void blendColor(Pixel* run, int length, Pixel color);

/// Lays a row of pixels, seen at `cover`, over a run of pixels.
void blendRow(Pixel* run, int length, const Pixel* row, Cover cover);

}  // namespace torvane
