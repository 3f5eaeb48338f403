/*
 * Converts seconds and decibels into sample counts and factors, and does the measuring, resizing
 * and mixing for the stereo buffer.
 */
#include "dsp/audio.h"

#include <algorithm>
#include <cmath>

namespace torvane::bake {

std::size_t samplesIn(double seconds) {
    // Rounds to the nearest sample: 0.01 seconds gives 441.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate));
}

double gainOf(double decibels) {
    // These are factors for amplitude, not power: -20 gives 0.1 and -60 gives 0.001.
    return std::pow(10.0, decibels / 20);
}

double Audio::peak() const {
    float peak = 0;
    for (const auto& channel : channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Audio::resize(std::size_t samples) {
    for (auto& channel : channels) channel.resize(samples);
}

void Audio::amplify(double gain) {
    shape([gain](double) { return gain; });
}

void Audio::add(const Audio& other, double start, double gain) {
    const std::size_t offset = samplesIn(start);
    // Resizing first fills any gap before `offset` with silence and gives both channels room for
    // all of `other`.
    resize(std::max(size(), offset + other.size()));
    for (std::size_t side = 0; side < channels.size(); ++side) {
        for (std::size_t i = 0; i < other.size(); ++i) {
            channels[side][offset + i] += other.channels[side][i] * static_cast<float>(gain);
        }
    }
}

}  // namespace torvane::bake
