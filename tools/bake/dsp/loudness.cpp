/*
 * Measures how loud a sound seems and brings it to a target under a peak ceiling. Power is
 * gathered in slices of 10 ms, and overlapping runs of 20 slices form moments of 200 ms, from
 * which `loudness` takes the loudest or an average. `master` alternates between scaling to the
 * target and limiting.
 */
#include "dsp/loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>

#include "dsp/filter.h"

namespace torvane::bake {
namespace {

constexpr double sliceSeconds = 0.01;
constexpr std::size_t slicesInAMoment = 20;
constexpr double ceilingDecibels = -3;

/// The power of each slice, weighted as the ear hears it: deep bass counts less, treble more.
std::vector<double> slicePowers(const Audio& audio) {
    const std::size_t slice = samplesIn(sliceSeconds);
    // The spare slices hold an incomplete last slice and give even an empty sound one full moment,
    // so the maximum in `loudness` has something to look at.
    std::vector<double> powers(audio.size() / slice + slicesInAMoment);
    for (const auto& channel : audio.channels) {
        Filter bass(Band::High, 80, 0.5);
        Filter treble(Band::High, 1000, 0.5);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double body = bass.pass(channel[i]);
            const double heard = body + 0.58 * treble.pass(body);
            // Both channels add to the same slice, so equal channels count for twice the power of
            // one.
            powers[i / slice] += heard * heard / static_cast<double>(slice);
        }
    }
    return powers;
}

std::vector<double> momentPowers(const Audio& audio) {
    const auto slices = slicePowers(audio);
    std::vector<double> moments;
    for (auto first = slices.begin(); first + slicesInAMoment - 1 != slices.end(); ++first) {
        moments.push_back(std::accumulate(first, first + slicesInAMoment, 0.0) / slicesInAMoment);
    }
    return moments;
}

/// Lets a gain come back up no faster than over `seconds`. Goes round twice, so that loops stay seamless.
void slowRecovery(auto&& gains, double seconds) {
    const double step = 1 / (seconds * sampleRate);
    double held = 1;
    for (int lap = 0; lap < 2; ++lap) {
        // A drop in gain applies at once, while a rise closes a small share of the distance to 1
        // with each sample. `held` carries over into the second lap, so a recovery unfinished at
        // the end continues at the start.
        for (double& gain : gains) gain = held = std::min(gain, held + (1 - held) * step);
    }
}

void limit(Audio& audio) {
    constexpr double lookAhead = 0.0015;
    constexpr double release = 0.025;
    const double ceiling = gainOf(ceilingDecibels);
    if (audio.peak() <= ceiling) return;

    std::vector<double> gains(audio.size());
    for (std::size_t i = 0; i < gains.size(); ++i) {
        // Gives 1 up to the ceiling and the exact reduction above it. Both channels share the gain
        // of the louder one, which keeps the stereo balance.
        gains[i] = ceiling / std::max<double>(
                                 {ceiling, std::abs(audio.channels[0][i]), std::abs(audio.channels[1][i])});
    }
    slowRecovery(gains, release);
    // Run backwards, the recovery becomes a descent that begins before each peak, so the gain
    // doesn't drop abruptly.
    slowRecovery(gains | std::views::reverse, lookAhead);
    // Steps through the gains by one per call, relying on `shape` to ask once per sample and in
    // order.
    audio.shape([gain = gains.begin()](double) mutable { return *gain++; });
}

}  // namespace

double loudness(const Audio& audio, Measure measure) {
    constexpr double pauseShare = 0.01;
    auto moments = momentPowers(audio);
    double power = std::ranges::max(moments);
    if (measure == Measure::Average) {
        // Leaves out pauses, meaning moments more than 20 dB below the loudest. The loudest one
        // stays, even in silence, so the average never divides by 0.
        std::erase_if(moments, [&](double moment) { return moment < power * pauseShare; });
        power = std::accumulate(moments.begin(), moments.end(), 0.0) / static_cast<double>(moments.size());
    }
    // The lower bound keeps the logarithm finite: silence comes out at -200.7.
    return 10 * std::log10(std::max(power, 1e-20)) - 0.7;
}

void master(Audio& audio, double target, Measure measure) {
    // Limiting takes some loudness away again; a second round wins most of it back.
    for (int round = 0; round < 2; ++round) {
        audio.amplify(gainOf(target - loudness(audio, measure)));
        limit(audio);
    }
}

}  // namespace torvane::bake
