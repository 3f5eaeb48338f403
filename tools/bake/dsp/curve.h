#pragma once

#include <optional>
#include <vector>

#include "source/words.h"

namespace torvane::bake {

/// A value that moves through a sound: `440`, `900>60` or `0>1@0.02>0.3@0.1>0`.
/// A point without `@seconds` is spaced evenly between its neighbours; the last one then ends the sound.
class Curve {
public:
    /// For pitches, rates and speeds: above 0, gliding by equal ratios. Note names stand for their pitch.
    static Curve readRatios(Words& words, std::string_view expected);
    /// For levels and positions: moving by equal steps.
    static Curve readSteps(Words& words, std::string_view expected);

    /// This curve laid over a sound of the given length.
    Curve over(double seconds) const;
    /// Only for a curve that `over` returned.
    double at(double seconds) const;
    bool isConstant() const { return points_.size() == 1; }

private:
    struct Point {
        double value;
        std::optional<double> time;
    };

    std::vector<Point> points_;
    bool byRatios_ = false;
};

}  // namespace torvane::bake
