#pragma once

#include <cairo.h>

#include <memory>

#include "render/surface.h"

namespace torvane {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library, and lets go of it through `release`.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using CairoContext = Handle<cairo_t, cairo_destroy>;
using CairoSurface = Handle<cairo_surface_t, cairo_surface_destroy>;

inline CairoSurface wrapForCairo(Surface surface) {
    return CairoSurface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(surface.pixels),
                                                            CAIRO_FORMAT_ARGB32, surface.width,
                                                            surface.height, surface.stride * 4));
}

/// For reading only: Cairo has no type for that.
inline CairoSurface wrapForCairo(const Image& image) {
    return wrapForCairo(Surface::of(const_cast<Image&>(image)));
}

}  // namespace torvane
