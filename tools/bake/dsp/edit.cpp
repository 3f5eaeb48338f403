/*
 * Edits finished sounds in place: levels, fades, cuts, trims and loops, plus tape-style resampling
 * into a new sound. The trims find where the sound rises above a threshold relative to its peak,
 * then hand the work to `skip`, `cut` and `fade`. Resampling weighs the neighbouring original
 * samples with one shared kernel table.
 */
#include "dsp/edit.h"

#include <algorithm>
#include <cmath>

namespace torvane::bake {
namespace {

constexpr double clickGuard = 0.004;

bool isAbove(const Audio& audio, std::size_t sample, double threshold) {
    return std::ranges::any_of(audio.channels,
                               [&](const Samples& channel) { return std::abs(channel[sample]) > threshold; });
}

/// A windowed sinc, tabulated from its centre outwards.
class SincKernel {
public:
    static constexpr int reach = 12;

    SincKernel() {
        // Starts at 1 because the formula divides by `x`; the centre weight of 1 comes from the
        // initialiser. The cosine window brings the weights down to 0 at `reach`.
        for (std::size_t i = 1; i < reach * steps; ++i) {
            const double x = std::numbers::pi * static_cast<double>(i) / steps;
            weights_[i] = std::sin(x) / x * (0.5 + 0.5 * std::cos(x / reach));
        }
    }

    double at(double distance) const {
        // Beyond `reach` the position is held at 12 * 128 = 1536. The table's two spare zeros
        // cover that entry and the one after it, so the result is 0.
        const double position = std::min<double>(std::abs(distance), reach) * steps;
        const auto i = static_cast<std::size_t>(position);
        return weights_[i] + (weights_[i + 1] - weights_[i]) * (position - static_cast<double>(i));
    }

private:
    static constexpr std::size_t steps = 128;
    std::array<double, reach * steps + 2> weights_{1};
};

}  // namespace

void normalise(Audio& audio) {
    if (const double peak = audio.peak(); peak > 0) audio.amplify(1 / peak);
}

void fade(Audio& audio, double inSeconds, double outSeconds) {
    const auto ramp = [](double elapsed, double length) {
        // A quarter of a sine: halfway along it gives 0.707, which is half the power. A length of
        // 0 takes the other branch and so is never divided by.
        return elapsed < length ? std::sin(elapsed / length * fullTurn / 4) : 1.0;
    };
    const double end = audio.seconds();
    audio.shape([&](double time) { return ramp(time, inSeconds) * ramp(end - time, outSeconds); });
}

void cut(Audio& audio, double seconds, double release) {
    if (audio.size() <= samplesIn(seconds)) return;
    // Shorten before fading, as `fade` measures its fade-out from the current end.
    audio.resize(samplesIn(seconds));
    fade(audio, 0, release);
}

void skip(Audio& audio, double seconds) {
    const auto count = static_cast<std::ptrdiff_t>(std::min(samplesIn(seconds), audio.size()));
    for (auto& channel : audio.channels) channel.erase(channel.begin(), channel.begin() + count);
}

void trimStart(Audio& audio, double decibels) {
    const double threshold = audio.peak() * gainOf(-decibels);
    std::size_t start = 0;
    while (start < audio.size() && !isAbove(audio, start, threshold)) ++start;
    // Keeps up to 4 ms ahead of the first loud sample and fades in over just that stretch, so the
    // attack itself keeps its full level.
    const double lead = std::min(secondsAt(start), clickGuard);
    skip(audio, secondsAt(start) - lead);
    fade(audio, lead, 0);
}

void trimEnd(Audio& audio, double decibels) {
    const double threshold = audio.peak() * gainOf(-decibels);
    std::size_t end = audio.size();
    while (end > 0 && !isAbove(audio, end - 1, threshold)) --end;
    // The extra 4 ms hold the fade-out, which leaves the last loud sample untouched. If less than
    // that follows it, `cut` changes nothing.
    cut(audio, secondsAt(end) + clickGuard, clickGuard);
}

void foldIntoLoop(Audio& audio, double seconds) {
    const std::size_t length = samplesIn(seconds);
    for (auto& channel : audio.channels) {
        // The remainder lets a long tail wrap round several times: in a loop of 100 samples,
        // sample 250 is added to sample 50.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    audio.resize(length);
}

Audio atSpeed(const Audio& audio, const std::function<double(double)>& speedAt) {
    static const SincKernel kernel;
    const auto size = static_cast<double>(audio.size());
    Audio played;
    for (double position = 0; position < size;) {
        // `position` counts samples of the original, not of the result. The loop ends by `speed`
        // moving it forwards, so `speedAt` has to return values above 0.
        const double speed = speedAt(position / sampleRate);
        // Speeding up widens the kernel, which removes what would otherwise alias.
        const double width = std::max(speed, 1.0);
        const double reach = SincKernel::reach * width;
        double left = 0;
        double right = 0;
        for (double at = std::max(std::ceil(position - reach), 0.0); at < std::min(position + reach, size);
             ++at) {
            // Dividing by `width` keeps the level: at speed 2 the kernel covers twice as many
            // samples, each at half the weight.
            const double weight = kernel.at((at - position) / width) / width;
            left += weight * audio.channels[0][static_cast<std::size_t>(at)];
            right += weight * audio.channels[1][static_cast<std::size_t>(at)];
        }
        played.channels[0].push_back(static_cast<float>(left));
        played.channels[1].push_back(static_cast<float>(right));
        position += speed;
    }
    return played;
}

Audio atSpeed(const Audio& audio, double speed) {
    return speed == 1 ? audio : atSpeed(audio, [speed](double) { return speed; });
}

}  // namespace torvane::bake
