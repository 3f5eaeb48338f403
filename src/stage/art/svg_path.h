#pragma once

#include <string_view>

#include "stage/path.h"

namespace torvane {

/// Reads the `d` of a path element; a SyntaxError when it is malformed.
Path parsePath(std::string_view data);

/// A box whose corners are quarter ellipses; with radii of half its size, an ellipse.
Path roundedBox(const Rect& box, Point radii);

}  // namespace torvane
