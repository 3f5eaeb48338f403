#pragma once

#include <cstdint>

namespace torvane {

/// Channels run from 0 to 1 and are not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static constexpr Color fromRgb(std::uint32_t rgb) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f};
    }
    std::uint32_t rgb() const;

    bool operator==(const Color&) const = default;
};

/// Recolours a clip and everything in it: each channel is multiplied, then offset.
struct ColorTransform {
    float redScale = 1, greenScale = 1, blueScale = 1;
    float redOffset = 0, greenOffset = 0, blueOffset = 0;

    /// Brightens or darkens, by steps of 1/255.
    static constexpr ColorTransform offset(int red, int green, int blue) {
        return {1, 1, 1, red / 255.f, green / 255.f, blue / 255.f};
    }
    /// Paints everything in one colour.
    static constexpr ColorTransform solid(Color color) { return {0, 0, 0, color.r, color.g, color.b}; }

    Color apply(Color color) const;

    /// `outer * inner` applies `inner` first.
    ColorTransform operator*(const ColorTransform& inner) const;
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace torvane
