#pragma once

#include "stage/geometry.h"

namespace torvane {

inline constexpr double designWidth = 800;
inline constexpr double designHeight = 480;

struct PixelSize {
    int width = 800;
    int height = 480;

    bool operator==(const PixelSize&) const = default;
};

/// What a screen shows of the stage: the design rectangle, as large as fits and centred, and whatever
/// lies beside or above and below it.
Rect visibleArea(PixelSize screen);

/// From design units to the pixels of a screen that `area` of the stage is to fill.
Matrix stageToPixels(const Rect& area, PixelSize screen);

}  // namespace torvane
