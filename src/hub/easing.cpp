/*
 * Moves a clip's place, scale or alpha one step towards a target with each call, by way of
 * eased().
 */
#include "hub/easing.h"

#include <cmath>

#include "stage/numbers.h"

namespace torvane {

double eased(double value, double target, double share) {
    constexpr double nearEnough = 0.002;
    // Inside 0.002 the value becomes the target itself, so a fade to 0 does reach 0 and
    // easeAlpha() hides the clip.
    return std::abs(target - value) < nearEnough ? target : approach(value, target, share);
}

void easePosition(Clip& clip, Point target, double share) {
    clip.setPosition({eased(clip.x(), target.x, share), eased(clip.y(), target.y, share)});
}

void easeScale(Clip& clip, double target, double share) {
    clip.setScale(eased(clip.scaleX(), target, share));
}

void easeAlpha(Clip& clip, double target, double share) {
    clip.setAlpha(eased(clip.alpha(), target, share));
    clip.setVisible(clip.alpha() > 0);
}

}  // namespace torvane
