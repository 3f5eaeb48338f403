#pragma once

#include <span>

#include "render/scan_converter.h"

namespace torvane {

// Each of these lays something over the spans, which must lie within the canvas.

void paintColor(const Canvas& canvas, std::span<const Span> spans, Pixel color);

/// `fromPixels` leads to the gradient's own space.
void paintGradient(const Canvas& canvas, std::span<const Span> spans, const Gradient& gradient,
                   const Matrix& fromPixels, const ColorTransform& tint, float opacity);

/// Takes each pixel from the same place in `layer`.
void paintLayer(const Canvas& canvas, std::span<const Span> spans, const Canvas& layer, Cover opacity);

}  // namespace torvane
