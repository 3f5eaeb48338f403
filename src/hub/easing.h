#pragma once

#include "stage/clip.h"

// One frame's step towards a target. Each comes fully to rest, which keeps the picture sharp and cached.

namespace torvane {

void easePosition(Clip& clip, Point target, double share);
void easeScale(Clip& clip, double target, double share);
/// A clip that has faded out is hidden.
void easeAlpha(Clip& clip, double target, double share);
double eased(double value, double target, double share);

}  // namespace torvane
