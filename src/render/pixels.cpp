/*
 * Converts between colours and premultiplied pixels and blends runs of them, four at a time with a
 * scalar loop for the rest. Both loops do the same sums, so where a run starts or ends does not
 * change a pixel's result. Premultiplied input keeps the sums in overQuad() from carrying between
 * channels.
 */
#include "render/pixels.h"

#include <algorithm>
#include <cstring>

namespace torvane {
namespace {

// Four pixels at once, in the compiler's portable vector types.
using Quad [[gnu::vector_size(16)]] = std::uint32_t;
using Lanes [[gnu::vector_size(16)]] = std::uint16_t;
using Pairs [[gnu::vector_size(16)]] = std::uint64_t;
constexpr int quadLength = 4;
constexpr std::uint64_t bothAlphas = 0xff000000ff000000;

Quad load(const Pixel* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

void store(Pixel* pixels, Quad quad) {
    std::memcpy(pixels, &quad, sizeof quad);
}

/// The same sums as faded(), with a cover for each pixel.
Quad fadedQuad(Quad quad, Quad covers) {
    const auto factors = reinterpret_cast<Lanes>(covers | covers << 16);
    // Each channel has a 16-bit lane, and 255 * 255 + 128 = 65153 still fits. Adding the high byte
    // before the shift makes it a division by 255: 200 at cover 128 gives 25728, then 25828 >> 8 =
    // 100.
    const Lanes redBlue = (reinterpret_cast<Lanes>(quad) & 255) * factors + 128;
    const Lanes alphaGreen = (reinterpret_cast<Lanes>(quad) >> 8) * factors + 128;
    return reinterpret_cast<Quad>((redBlue + (redBlue >> 8)) >> 8 |
                                  ((alphaGreen + (alphaGreen >> 8)) & 0xff00));
}

Quad overQuad(Quad above, Quad below) {
    return above + fadedQuad(below, ~above >> 24);
}

}  // namespace

Cover toCover(double share) {
    // NaN fails the test and gives 0, and a share of 0.5 gives 128.
    return share > 0 ? static_cast<Cover>(std::min(share, 1.0) * fullCover + 0.5) : 0;
}

Pixel toPixel(Color color) {
    // Fading the opaque colour by its alpha premultiplies it.
    return faded(opaqueBlack | toCover(color.r) << 16 | toCover(color.g) << 8 | toCover(color.b),
                 toCover(color.a));
}

Color toColor(Pixel pixel) {
    // A clear pixel divides by 1 instead of 0 and comes out all zeros.
    const float alpha = std::max<float>(1, alphaOf(pixel));
    return {(pixel >> 16 & 255) / alpha, (pixel >> 8 & 255) / alpha, (pixel & 255) / alpha,
            alphaOf(pixel) / 255.f};
}

void blendColor(Pixel* run, int length, Pixel color) {
    if (color == 0) return;
    if (alphaOf(color) == fullCover) {
        std::fill_n(run, length, color);
        return;
    }
    const Quad colors = Quad{} + color;
    int i = 0;
    for (; i + quadLength <= length; i += quadLength) store(run + i, overQuad(colors, load(run + i)));
    for (; i < length; ++i) run[i] = over(color, run[i]);
}

void blendRow(Pixel* run, int length, const Pixel* row, Cover cover) {
    const Quad covers = Quad{} + cover;
    int i = 0;
    for (; i + quadLength <= length; i += quadLength) {
        const Quad above = cover == fullCover ? load(row + i) : fadedQuad(load(row + i), covers);
        // Most of a tile or a layer is either clear or solid.
        const auto pairs = reinterpret_cast<Pairs>(above);
        if ((pairs[0] | pairs[1]) == 0) continue;
        // An alpha of 255 lets nothing through from below, so four solid pixels are stored without
        // reading the run.
        const bool solid = (pairs[0] & pairs[1] & bothAlphas) == bothAlphas;
        store(run + i, solid ? above : overQuad(above, load(run + i)));
    }
    for (; i < length; ++i) run[i] = over(faded(row[i], cover), run[i]);
}

}  // namespace torvane
