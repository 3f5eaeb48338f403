#pragma once

#include <optional>

#include "stage/path.h"

namespace torvane {

/// Two figures of a path that meet along an edge but run opposite ways cancel in the pixels they share, and
/// a hairline shows between them. This gives the same area with its figures turned one way, holes aside; or
/// nothing if they already are.
std::optional<Path> woundAlike(const Path& path);

}  // namespace torvane
