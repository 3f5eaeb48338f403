/*
 * Interpolates a number between keys. The key ahead decides the easing of a stretch, and slopes
 * worked out once in the constructor let smooth stretches join without a kink. Before the first
 * key and after the last, the value holds still.
 */
#include "stage/track.h"

#include <algorithm>
#include <cmath>

namespace torvane {
namespace {

/// A fall and three ever smaller hops, all under the same gravity.
double bounce(double t) {
    constexpr double gravity = 7.5625;
    // The parabola's lowest point lies at peak / 2.75, where the value is 1 - height. The first
    // hop thus dips to 0.75 and is back at 1 by t = 2 / 2.75.
    const auto hop = [t](double peak, double height) {
        return gravity * std::pow(t - peak / 2.75, 2) + 1 - height;
    };
    if (t < 1 / 2.75) return gravity * t * t;
    if (t < 2 / 2.75) return hop(1.5, 1.0 / 4);
    return t < 2.5 / 2.75 ? hop(2.25, 1.0 / 16) : hop(2.625, 1.0 / 64);
}

double ease(Easing easing, double t) {
    const double left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left * left;
        case Easing::Smooth:
        case Easing::InOut: return t * t * (3 - 2 * t);
        // Overshoots before it settles: t = 0.5 gives 1.0875.
        case Easing::Back: return 1 - left * left * (2.7 * left - 1.7);
        case Easing::Bounce: return bounce(t);
        case Easing::Step: break;
    }
    // Step holds the old value until the next key's own frame.
    return 0;
}

bool flows(Easing easing) {
    return easing == Easing::Smooth || easing == Easing::Linear;
}

}  // namespace

Track::Track(std::vector<Key> keys, int length) : keys_(std::move(keys)), slopes_(keys_.size()) {
    const std::size_t last = keys_.size() - 1;
    // End keys keep a slope of 0 unless the track loops. One key is enough, but none would make
    // `last` wrap around.
    for (std::size_t i = 1; i < last; ++i) slopes_[i] = slopeBetween(i, i + 1);

    const bool loops =
        keys_[0].frame == 1 && keys_[last].frame == length + 1 && keys_[0].value == keys_[last].value;
    if (loops) slopes_[0] = slopes_[last] = slopeBetween(last, 1);
}

/// The harmonic mean of the two stretches' slopes, which never overshoots.
double Track::slopeBetween(std::size_t arriving, std::size_t leaving) const {
    if (!flows(keys_[arriving].easing) || !flows(keys_[leaving].easing)) return 0;
    const auto slopeInto = [this](std::size_t i) {
        return (keys_[i].value - keys_[i - 1].value) / (keys_[i].frame - keys_[i - 1].frame);
    };
    const double before = slopeInto(arriving);
    const double after = slopeInto(leaving);
    // Slopes 1 and 3 give 1.5. At a peak, a dip or a level stretch the product is not positive, so
    // the curve goes flat there and the sum is never a zero divisor.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

double Track::valueAt(int frame) const {
    // A key exactly on the frame becomes `from`, so its value comes out unchanged.
    const auto next = std::ranges::upper_bound(keys_, frame, {}, &Key::frame);
    if (next == keys_.begin()) return next->value;
    const Key& from = *(next - 1);
    if (next == keys_.end()) return from.value;

    const double span = next->frame - from.frame;
    const double t = (frame - from.frame) / span;
    const double eased = from.value + (next->value - from.value) * ease(next->easing, t);
    if (next->easing != Easing::Smooth) return eased;

    const std::size_t i = next - keys_.begin();
    // Adds the end slopes to a curve that is level at both ends. From 0 to 4 over four frames with
    // slopes of 1, t = 0.25 gives 0.625 + 0.375 = 1, a straight line.
    return eased + span * t * (1 - t) * (slopes_[i - 1] * (1 - t) - slopes_[i] * t);
}

}  // namespace torvane
