#pragma once

#include "dsp/audio.h"
#include "dsp/curve.h"

namespace torvane::bake {

enum class Band { Low, Middle, High };

/// The resonance at which a filter has no bump at its corner.
inline constexpr double flatResonance = 0.707;

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    Filter(Band band, double frequency, double resonance = flatResonance);

    void tune(double frequency);
    double pass(double sample);

private:
    Band band_;
    double damping_;
    double slope_ = 0;
    double scale_ = 0;
    double middleState_ = 0;
    double lowState_ = 0;
};

/// Keeps one band of the sound.
void filter(Audio& audio, Band band, const Curve& frequency, double resonance);

}  // namespace torvane::bake
