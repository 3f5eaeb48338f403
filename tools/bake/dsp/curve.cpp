/*
 * Reads a curve from one word and works out its value at a given time. Reading leaves a time empty
 * where none was written, and `over` fills these in for a sound of known length. `at` uses the
 * times unchecked, even for a constant curve, so `over` has to come first.
 */
#include "dsp/curve.h"

#include <algorithm>
#include <cmath>

#include "source/pitch.h"

namespace torvane::bake {

Curve Curve::readSteps(Words& words, std::string_view expected) {
    Curve curve;
    for (const auto& text : split(words.word(expected), '>')) {
        const auto pieces = split(text, '@');
        const auto key = keyOfNote(pieces.front());
        Point point{key ? frequencyOfKey(*key) : words.toNumber(pieces.front(), expected), std::nullopt};
        if (pieces.size() > 1) point.time = words.toNumber(pieces.back(), "a time");
        curve.points_.push_back(point);
    }
    return curve;
}

Curve Curve::readRatios(Words& words, std::string_view expected) {
    Curve curve = readSteps(words, expected);
    curve.byRatios_ = true;
    // `at` divides by these values and raises their ratio to a power, which needs them above 0.
    if (std::ranges::any_of(curve.points_, [](const Point& point) { return point.value <= 0; })) {
        words.fail("expected " + std::string(expected) + " above 0");
    }
    return curve;
}

Curve Curve::over(double seconds) const {
    Curve laid = *this;
    auto& points = laid.points_;
    // Giving both ends a time first means that the loop below finds a timed neighbour on either
    // side of each gap. A lone point gets time 0.
    points.front().time = points.front().time.value_or(0);
    points.back().time = points.back().time.value_or(seconds);
    for (auto point = points.begin(); point != points.end(); ++point) {
        if (point->time) continue;
        const auto next =
            std::find_if(point, points.end(), [](const Point& p) { return p.time.has_value(); });
        const double previous = *(point - 1)->time;
        // Each filled point becomes the `previous` of the next one. Between 0 and 3 seconds, two
        // open points get 0 + 3 / 3 = 1 and then 1 + 2 / 2 = 2.
        point->time = previous + (*next->time - previous) / static_cast<double>(next - point + 1);
    }
    return laid;
}

double Curve::at(double seconds) const {
    // The strict comparison keeps `from` at or before `seconds` and `to` after it, so the division
    // below is never by 0, even where two points share a time.
    const auto to = std::ranges::find_if(points_, [&](const Point& point) { return *point.time > seconds; });
    if (to == points_.begin()) return points_.front().value;
    if (to == points_.end()) return points_.back().value;
    const Point& from = *(to - 1);
    const double share = (seconds - *from.time) / (*to->time - *from.time);
    // Halfway through `900>60`, ratios give about 232 where equal steps would give 480.
    return byRatios_ ? from.value * std::pow(to->value / from.value, share)
                     : std::lerp(from.value, to->value, share);
}

}  // namespace torvane::bake
