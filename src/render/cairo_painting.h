#pragma once

#include "render/canvas.h"

namespace torvane {

/// `toPixels` starts from the shape's path.
void paintStroke(const Canvas& canvas, const Shape& shape, const Matrix& toPixels, const ColorTransform& tint,
                 float opacity);

void paintImage(const Canvas& canvas, const Image& image, const Matrix& toPixels);

}  // namespace torvane
