#pragma once

#include <algorithm>
#include <cmath>

#include "render/surface.h"

namespace torvane {

/// Whole pixels, from (left, top) up to but not including (right, bottom).
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels that a box touches. One that is empty, or not made of numbers, touches none.
    static PixelBox around(const Rect& box) {
        if (!(box.left <= box.right && box.top <= box.bottom)) return {};
        const auto held = [](double edge) { return static_cast<int>(std::clamp(edge, -1e9, 1e9)); };
        return {held(std::floor(box.left)), held(std::floor(box.top)), held(std::ceil(box.right)),
                held(std::ceil(box.bottom))};
    }

    bool empty() const { return left >= right || top >= bottom; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Rect rect() const { return Rect::fromSize(left, top, width(), height()); }
    PixelBox moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }

    PixelBox intersection(const PixelBox& other) const {
        const PixelBox shared{std::max(left, other.left), std::max(top, other.top),
                              std::min(right, other.right), std::min(bottom, other.bottom)};
        return shared.empty() ? PixelBox{} : shared;
    }
    bool intersects(const PixelBox& other) const { return !intersection(other).empty(); }

    /// Around two boxes that are not empty.
    PixelBox joined(const PixelBox& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

/// A surface that shows one box of a larger plane of pixels: a band of the frame, a strip of tiles, a layer.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int stride = 0;
    PixelBox box;

    std::uint32_t* at(int x, int y) const { return surface().row(y - box.top) + (x - box.left); }
    Surface surface() const { return {pixels, box.width(), box.height(), stride}; }
    /// `inner` must lie within the box.
    Canvas part(const PixelBox& inner) const { return {at(inner.left, inner.top), stride, inner}; }

    /// A transparent canvas whose pixels are kept in `store`.
    static Canvas blank(const PixelBox& box, std::vector<std::uint32_t>& store) {
        store.assign(static_cast<std::size_t>(box.width()) * box.height(), 0);
        return {store.data(), box.width(), box};
    }
};

}  // namespace torvane
