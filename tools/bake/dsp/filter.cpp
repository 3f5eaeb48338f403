/*
 * Runs sound through a two-pole filter sample by sample, with an optional sweep of its frequency.
 * `tune` changes the coefficients but not the two states, so it can be called between samples
 * without restarting the filter.
 */
#include "dsp/filter.h"

#include <algorithm>
#include <cmath>

namespace torvane::bake {

Filter::Filter(Band band, double frequency, double resonance) : band_(band), damping_(1 / resonance) {
    tune(frequency);
}

void Filter::tune(double frequency) {
    // The tangent grows without bound towards half the sample rate, so the frequency is held at
    // 21168 Hz or below.
    constexpr double highest = 0.48 * sampleRate;
    slope_ = std::tan(std::numbers::pi * std::min(frequency, highest) / sampleRate);
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

double Filter::pass(double sample) {
    // Keeps the state out of the denormal range, where arithmetic crawls, through long silences.
    constexpr double floor = 1e-20;
    const double high = (sample + floor - (slope_ + damping_) * middleState_ - lowState_) * scale_;
    const double middle = slope_ * high + middleState_;
    const double low = slope_ * middle + lowState_;
    middleState_ = slope_ * high + middle + floor;
    lowState_ = slope_ * middle + low;
    // Without the factor, the middle band would grow with the resonance; with it, the centre
    // frequency passes at its own level.
    return band_ == Band::Low ? low : band_ == Band::High ? high : middle * damping_;
}

void filter(Audio& audio, Band band, const Curve& frequency, double resonance) {
    const Curve sweep = frequency.over(audio.seconds());
    for (auto& channel : audio.channels) {
        // Each channel starts with a fresh filter, since the states belong to one signal.
        Filter filter(band, sweep.at(0), resonance);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            if (!sweep.isConstant()) filter.tune(sweep.at(secondsAt(i)));
            channel[i] = static_cast<float>(filter.pass(channel[i]));
        }
    }
}

}  // namespace torvane::bake
