/*
 * Packs float channels into bytes and applies or chains tints, with clamping left to the moment a
 * colour is produced.
 */
#include "stage/color.h"

#include <algorithm>

#include "stage/numbers.h"

namespace torvane {

std::uint32_t Color::rgb() const {
    // Out-of-range channels are clamped after rounding, and alpha is dropped.
    const auto byte = [](float channel) { return std::clamp(roundHalfUp(channel * 255), 0, 255); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

Color ColorTransform::apply(Color color) const {
    const auto channel = [](float value) { return std::clamp(value, 0.f, 1.f); };
    return {channel(color.r * redScale + redOffset), channel(color.g * greenScale + greenOffset),
            channel(color.b * blueScale + blueOffset), color.a};
}

ColorTransform ColorTransform::operator*(const ColorTransform& inner) const {
    // The outer scale also acts on the inner offset: scale 0.5 and offset 0.1 over an offset of
    // 0.2 give 0.5 * 0.2 + 0.1 = 0.2.
    return {redScale * inner.redScale,
            greenScale * inner.greenScale,
            blueScale * inner.blueScale,
            redScale * inner.redOffset + redOffset,
            greenScale * inner.greenOffset + greenOffset,
            blueScale * inner.blueOffset + blueOffset};
}

}  // namespace torvane
