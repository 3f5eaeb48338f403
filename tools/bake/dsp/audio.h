#pragma once

#include <array>
#include <cstddef>
#include <numbers>
#include <vector>

namespace torvane::bake {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 2 * std::numbers::pi;

using Samples = std::vector<float>;

std::size_t samplesIn(double seconds);
inline double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}
double gainOf(double decibels);

/// A stretch of stereo sound. Both channels are always equally long.
struct Audio {
    std::array<Samples, 2> channels;

    static Audio fromMono(const Samples& samples) { return {{samples, samples}}; }

    std::size_t size() const { return channels[0].size(); }
    double seconds() const { return secondsAt(size()); }
    bool isMono() const { return channels[0] == channels[1]; }
    double peak() const;

    void resize(std::size_t samples);
    void amplify(double gain);
    /// Mixes `other` in from `start` seconds on, growing as needed.
    void add(const Audio& other, double start = 0, double gain = 1);

    /// Multiplies every sample by `gainAt(seconds)`, which is asked in order of time.
    template <class Envelope>
    void shape(Envelope gainAt) {
        for (std::size_t i = 0; i < size(); ++i) {
            const auto gain = static_cast<float>(gainAt(secondsAt(i)));
            for (auto& channel : channels) channel[i] *= gain;
        }
    }
};

}  // namespace torvane::bake
