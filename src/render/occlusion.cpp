/*
 * Keeps a bit per pixel in columns of 64-bit words, so that a box costs one word operation per row
 * in each column it crosses: cover() sets the bits, and hides() fails at the first word with one
 * still clear.
 */
#include "render/occlusion.h"

namespace torvane {
namespace {

constexpr int wordBits = 64;

/// The bits of a column's words that lie within the box.
std::uint64_t bitsOf(const PixelBox& box, int column) {
    // A box from 10 to 70 takes bits 10 to 63 of column 0 and bits 0 to 5 of column 1.
    const int before = std::max(0, box.left - column * wordBits);
    const int after = std::max(0, (column + 1) * wordBits - box.right);
    return ~std::uint64_t{0} << before & ~std::uint64_t{0} >> after;
}

}  // namespace

Occlusion::Occlusion(const PixelBox& frame)
    : rows_(frame.bottom), covered_(static_cast<std::size_t>(frame.right / wordBits + 1) * rows_) {}

void Occlusion::cover(const PixelBox& box) {
    for (int column = box.left / wordBits; column * wordBits < box.right; ++column) {
        const std::uint64_t bits = bitsOf(box, column);
        for (int y = box.top; y < box.bottom; ++y) covered_[column * rows_ + y] |= bits;
    }
}

bool Occlusion::hides(const PixelBox& box) const {
    for (int column = box.left / wordBits; column * wordBits < box.right; ++column) {
        const std::uint64_t bits = bitsOf(box, column);
        for (int y = box.top; y < box.bottom; ++y) {
            if (~covered_[column * rows_ + y] & bits) return false;
        }
    }
    return true;
}

}  // namespace torvane
