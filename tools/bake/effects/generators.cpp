/*
 * Turns a generator's name and arguments into a function that makes its sound. The arguments are
 * read once, in the order written, and captured by value, so the function can be called repeatedly
 * without the words. Running state such as phases and noise sums starts afresh with each call.
 * Synthesised sounds are computed sample by sample in `generate`, while `sample` plays notes
 * through a preset.
 */
#include "effects/generators.h"

#include <cmath>
#include <map>
#include <utility>

#include "dsp/curve.h"
#include "dsp/edit.h"
#include "music/sampler.h"
#include "source/pitch.h"

namespace torvane::bake {
namespace {

/// Asks `sampleAt(seconds)` for every sample in turn.
template <class Signal>
Audio generate(double seconds, Signal sampleAt) {
    constexpr double clickGuard = 0.002;
    Samples samples(samplesIn(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(sampleAt(secondsAt(i)));
    Audio audio = Audio::fromMono(samples);
    // A very short sound fades over its second half at most, so its start keeps its level.
    fade(audio, 0, std::min(clickGuard, seconds / 2));
    return audio;
}

Generator whiteNoise(Words& words) {
    // The capture reads the length while the recipe is being read, not when the sound is made.
    return [seconds = words.positive("a length")](Random& random) {
        return generate(seconds, [&](double) { return random.noise(); });
    };
}

/// Equal power in every octave, from three leaky sums of white noise.
Generator pinkNoise(Words& words) {
    return [seconds = words.positive("a length")](Random& random) {
        // The three sums change from sample to sample, so this relies on `generate` asking in
        // order of time.
        return generate(seconds, [&, low = 0.0, middle = 0.0, high = 0.0](double) mutable {
            const double white = random.noise();
            low = 0.99765 * low + 0.099 * white;
            middle = 0.963 * middle + 0.2965 * white;
            high = 0.57 * high + 1.0527 * white;
            return (low + middle + high + 0.1848 * white) / 6;
        });
    };
}

/// One cycle of a wave, by its phase from 0 to 1 and by how far the phase moves in a sample.
using Wave = double (*)(double phase, double step);

double sineWave(double phase, double /*step*/) {
    return std::sin(fullTurn * phase);
}

/// The jump is rounded off over a sample on either side, which keeps it from aliasing.
double sawWave(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // The bare ramp jumps from 1 to -1 where the phase wraps. The correction is +1 just after the
    // wrap and approaches -1 just before it, so both sides meet at 0.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

double squareWave(double phase, double step) {
    // Two saws half a cycle apart cancel each other's slope: at phase 0.25 this gives -0.5 - 0.5 =
    // -1, and at 0.75 it gives 0.5 + 0.5 = 1.
    return sawWave(phase, step) - sawWave(std::fmod(phase + 0.5, 1), step);
}

double pulseWave(double phase, double step) {
    // A triangle around the wrap, one sample wide on either side. A pulse that falls between two
    // samples is shared by them, say as 0.25 and 0.75, so at a steady pitch its sum stays 1.
    return phase < step ? 1 - phase / step : phase > 1 - step ? 1 - (1 - phase) / step : 0;
}

template <Wave wave>
Generator oscillator(Words& words) {
    // The length comes first in the arguments and is needed to lay the pitch curve over the sound.
    const double seconds = words.positive("a length");
    return [seconds, pitch = Curve::readRatios(words, "a pitch").over(seconds)](Random&) {
        return generate(seconds, [&, phase = 0.0](double time) mutable {
            const double step = pitch.at(time) / sampleRate;
            // Uses the current phase and stores the next one. Adding up steps, rather than
            // multiplying time by pitch, keeps the wave continuous while the pitch glides.
            return wave(std::exchange(phase, std::fmod(phase + step, 1)), step);
        });
    };
}

Generator frequencyModulation(Words& words) {
    const double seconds = words.positive("a length");
    const Curve pitch = Curve::readRatios(words, "a pitch").over(seconds);
    const double ratio = words.positive("a ratio");
    const Curve depth = Curve::readSteps(words, "a depth").over(seconds);
    return [=](Random&) {
        return generate(seconds, [&, angle = 0.0](double time) mutable {
            // The angle is not wrapped to one turn, because with a fractional `ratio` the inner
            // sine would jump at each wrap.
            angle += fullTurn * pitch.at(time) / sampleRate;
            return std::sin(angle + depth.at(time) * std::sin(angle * ratio));
        });
    };
}

Generator crackle(Words& words) {
    const double seconds = words.positive("a length");
    return [seconds, rate = Curve::readRatios(words, "a rate").over(seconds)](Random& random) {
        return generate(seconds, [&](double time) {
            // `rate` is the average number of clicks in a second: at 100, each sample has a chance
            // of 100 in 44100. Cubing makes most clicks faint, as 0.5 becomes 0.125, and keeps
            // their sign.
            return random.between(0, sampleRate) < rate.at(time) ? std::pow(random.noise(), 3) : 0;
        });
    };
}

/// A struck object: each further partial is weaker and dies sooner.
Generator ring(Words& words) {
    const double seconds = words.positive("a length");
    std::vector<double> partials;
    do {
        // Reading a curve accepts note names as well as numbers and refuses values of 0 or less. A
        // single point laid over 0 seconds gives just its value.
        partials.push_back(Curve::readRatios(words, "a pitch").over(0).at(0));
    } while (!words.atEnd());
    return [=](Random&) {
        return generate(seconds, [&](double time) {
            double sum = 0;
            double rank = 1;
            for (const double pitch : partials) {
                // The first partial falls by 60 dB over the length. The second, at rank 1.3,
                // starts at about 0.77 of its level and falls by 78 dB.
                sum += std::sin(fullTurn * pitch * time) * gainOf(-60 * rank * time / seconds) / rank;
                rank += 0.3;
            }
            return sum;
        });
    };
}

Generator sample(Words& words) {
    const Preset preset(words);
    const double seconds = words.positive("a length");
    std::vector<Note> chord;
    do {
        // All keys share one length and have no start of their own, so they form one chord.
        chord.push_back({.length = seconds, .key = readKey(words), .velocity = 115});
    } while (!words.atEnd());
    return [=](Random&) {
        Audio audio = preset.play(chord);
        // Removes a quiet lead-in, so that the sound begins close to the time at which a recipe
        // places it.
        trimStart(audio, 50);
        return audio;
    };
}

}  // namespace

Generator readGenerator(const std::string& name, Words& arguments) {
    static const std::map<std::string, Generator (*)(Words&)> readers{
        {"noise", whiteNoise},
        {"pink", pinkNoise},
        {"sine", oscillator<sineWave>},
        {"saw", oscillator<sawWave>},
        {"square", oscillator<squareWave>},
        {"pulses", oscillator<pulseWave>},
        {"fm", frequencyModulation},
        {"crackle", crackle},
        {"ring", ring},
        {"sample", sample},
    };
    const auto reader = readers.find(name);
    // For an unknown name the arguments are left unread, so the caller can still try the name as
    // something else.
    return reader == readers.end() ? Generator() : reader->second(arguments);
}

}  // namespace torvane::bake
