#pragma once

#include "stage/drawing.h"

namespace torvane {

/// A box around all that a stroke paints, its pointed joins and square caps included, once mapped by
/// `matrix`.
Rect strokeBounds(const Path& path, const Stroke& stroke, const Matrix& matrix);

}  // namespace torvane
