/*
 * Turns treatment lines into one function that changes a sound. readTreatments splits the lines
 * into cells, readTreatment looks up a cell's first word in a table, and the reader found there
 * consumes the rest as parameters. These are read once and captured in a closure, so a mistake in
 * the source shows before the treatment is applied. The closures run in written order on one Audio
 * and draw from one Random, so adding a treatment that draws numbers alters what the random ones
 * after it do.
 */
#include "effects/treatments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "dsp/curve.h"
#include "dsp/edit.h"
#include "dsp/filter.h"
#include "dsp/reverb.h"

namespace torvane::bake {
namespace {

// Tone

template <Band band>
Treatment keepBand(Words& words) {
    const Curve frequency = Curve::readRatios(words, "a frequency");
    // The resonance is optional: a cell that ends after the frequency gets the flat one.
    const double resonance = words.atEnd() ? flatResonance : words.positive("a resonance");
    return [=](Audio& audio, Random&) { filter(audio, band, frequency, resonance); };
}

Treatment boost(Words& words) {
    const Curve frequency = Curve::readRatios(words, "a frequency");
    const double gain = gainOf(words.number("decibels"));
    return [=](Audio& audio, Random&) {
        // The filter works on a copy. The sound already holds the band once, so just the
        // difference is added: 0 decibels adds nothing, and a negative figure adds the band upside
        // down, which weakens it.
        Audio band = audio;
        filter(band, Band::Middle, frequency, 1);
        audio.add(band, 0, gain - 1);
    };
}

Treatment resonate(Words& words) {
    constexpr double ringOut = 0.1;
    const double resonance = words.positive("a resonance");
    std::vector<Curve> frequencies;
    do {
        frequencies.push_back(Curve::readRatios(words, "a frequency"));
    } while (!words.atEnd());
    // The filters stand side by side, not in a row: each starts from the untouched sound, and
    // their outputs are summed.
    return [=](Audio& audio, Random&) {
        Audio sum;
        for (const Curve& frequency : frequencies) {
            Audio band = audio;
            // The copy is lengthened so that the filter can ring past the end, but the curve below
            // is laid over the unpadded length, which keeps the tail from stretching it.
            band.resize(audio.size() + samplesIn(ringOut));
            filter(band, Band::Middle, frequency.over(audio.seconds()), resonance);
            sum.add(band);
        }
        fade(sum, 0, ringOut);
        audio = std::move(sum);
    };
}

Treatment drive(Words& words) {
    return [gain = static_cast<float>(gainOf(words.number("decibels")))](Audio& audio, Random&) {
        // Normalising first makes the distortion independent of how loud the sound came in. Large
        // samples are then bent more than small ones: at 12 decibels 0.1 becomes 0.38 and 0.5
        // becomes 0.96, and nothing passes 1.
        normalise(audio);
        for (auto& channel : audio.channels) {
            for (float& sample : channel) sample = std::tanh(sample * gain);
        }
    };
}

// Level

Treatment decay(Words& words) {
    return [seconds = words.numberOr(0)](Audio& audio, Random&) {
        // With no time given, or 0, the fall takes the whole sound. A time past the end does not
        // lengthen it: `decay 2` on a one-second sound stops at -30 decibels.
        const double length = seconds > 0 ? seconds : audio.seconds();
        audio.resize(std::min(audio.size(), samplesIn(length)));
        audio.shape([&](double time) { return gainOf(-60 * time / length); });
    };
}

Treatment shape(Words& words) {
    return [level = Curve::readSteps(words, "a level")](Audio& audio, Random&) {
        // Levels are squared, so a written 0.5 becomes a gain of 0.25.
        audio.shape([laid = level.over(audio.seconds())](double time) { return std::pow(laid.at(time), 2); });
    };
}

Treatment fadeEnds(Words& words) {
    const double in = words.number("a fade-in time");
    const double out = words.numberOr(0);
    return [=](Audio& audio, Random&) { fade(audio, in, out); };
}

Treatment tremolo(Words& words) {
    const Curve rate = Curve::readRatios(words, "a rate");
    const double depth = words.number("a depth");
    return [=](Audio& audio, Random&) {
        // The angle is summed step by step because the rate may change, and rate times time would
        // jump when it did. This relies on one call for each sample, in order. A depth of 0.5 dips
        // to a gain of 0.25.
        audio.shape([&, laid = rate.over(audio.seconds()), angle = 0.0](double time) mutable {
            angle += fullTurn * laid.at(time) / sampleRate;
            return std::pow(1 - depth * (1 - std::cos(angle)) / 2, 2);
        });
    };
}

/// A value that strays smoothly between -1 and 1, picking a new goal `rate` times a second.
auto wander(double rate, Random& random) {
    // `from` starts at 0, so the walk sets out from no change. Time must not run backwards, as
    // passed goals are dropped, and `random` is held by reference and must outlive the result.
    return [rate, &random, from = 0.0, to = random.noise(), reached = 0.0](double time) mutable {
        for (; time * rate >= reached + 1; ++reached) from = std::exchange(to, random.noise());
        // The cosine levels off at both goals, so the value turns without a corner. At a rate of
        // 2, time 0.75 lies midway between the first goal drawn and the second.
        return std::lerp(from, to, (1 - std::cos((time * rate - reached) * std::numbers::pi)) / 2);
    };
}

Treatment flutter(Words& words) {
    const double rate = words.positive("a rate");
    const double decibels = words.number("decibels");
    return [=](Audio& audio, Random& random) {
        audio.shape([&, stray = wander(rate, random)](double time) mutable {
            return gainOf(decibels * stray(time));
        });
    };
}

// Time and pitch

Treatment speed(Words& words) {
    return [speed = Curve::readRatios(words, "a speed")](Audio& audio, Random&) {
        audio = atSpeed(audio, [laid = speed.over(audio.seconds())](double time) { return laid.at(time); });
    };
}

Treatment waver(Words& words) {
    const double rate = words.positive("a rate");
    const double semitones = words.number("semitones");
    return [=](Audio& audio, Random& random) {
        auto stray = wander(rate, random);
        // Twelve semitones double or halve the speed. The walk is captured by reference, so copies
        // of this function would still share it.
        audio = atSpeed(audio, [&](double time) { return std::exp2(semitones * stray(time) / 12); });
    };
}

Treatment reverse(Words& /*words*/) {
    return [](Audio& audio, Random&) { std::ranges::for_each(audio.channels, std::ranges::reverse); };
}

Treatment cutShort(Words& words) {
    const double seconds = words.positive("a length");
    // Without a release of its own, `cut 0.4` gets 0.1 seconds.
    const double release = words.numberOr(seconds / 4);
    return [=](Audio& audio, Random&) { cut(audio, seconds, release); };
}

Treatment skipStart(Words& words) {
    return [seconds = words.positive("a time")](Audio& audio, Random&) { skip(audio, seconds); };
}

Treatment repeat(Words& words) {
    const int count = words.integer("a count");
    const double gap = words.positive("a gap");
    const double step = words.numberOr(0);
    return [=](Audio& audio, Random&) {
        // The copy is needed because `audio` grows in the loop. The count includes the original,
        // so `repeat 3 0.2 -6` adds copies at 0.2 and 0.4 seconds, at -6 and -12 decibels.
        const Audio once = audio;
        for (int i = 1; i < count; ++i) audio.add(once, i * gap, gainOf(i * step));
    };
}

// Space

/// `position` runs from -1 (left) to 1 (right).
template <class Position>
void place(Audio& audio, Position positionAt) {
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // Clamping keeps the roots real. The squares of the two gains add up to 2 at any position,
        // so power holds steady as the sound moves: the centre leaves both sides at 1, and 0.5
        // gives 0.71 and 1.22.
        const double position = std::clamp<double>(positionAt(secondsAt(i)), -1, 1);
        audio.channels[0][i] *= static_cast<float>(std::sqrt(1 - position));
        audio.channels[1][i] *= static_cast<float>(std::sqrt(1 + position));
    }
}

Treatment pan(Words& words) {
    return [position = Curve::readSteps(words, "a position")](Audio& audio, Random&) {
        place(audio, [laid = position.over(audio.seconds())](double time) { return laid.at(time); });
    };
}

/// Adds a late copy to one side and takes it from the other, so that it cancels on a single speaker.
Treatment wide(Words& /*words*/) {
    return [](Audio& audio, Random&) {
        Audio side = audio;
        // The late copies cancel fully where both sides carry the same signal; elsewhere half
        // their difference stays in the sum.
        for (float& sample : side.channels[1]) sample = -sample;
        audio.add(side, 0.013, 0.5);
    };
}

/// Debris: copies at random pitches and places, thinning out and weakening over the span.
Treatment scatter(Words& words) {
    const int count = words.integer("a count");
    const double span = words.positive("a span");
    const double octaves = words.number("a spread in octaves");
    return [=](Audio& audio, Random& random) {
        Audio shower;
        for (int i = 0; i < count; ++i) {
            // One piece falls at a random point in each of `count` equal slots, and the power then
            // pulls it forward: halfway through the slots becomes 0.33 of the span.
            const double lateness = std::pow((i + random.between(0, 1)) / count, 1.6);
            Audio piece = atSpeed(audio, std::exp2(octaves * random.noise() / 2));
            // The position is drawn once, when the function is made, so a piece stays where it
            // lands.
            place(piece, [position = 0.7 * random.noise()](double) { return position; });
            shower.add(piece, lateness * span, gainOf(-16 * lateness - random.between(0, 8)));
        }
        audio = std::move(shower);
    };
}

/// Each echo is duller than the last and comes from the other side.
Treatment echo(Words& words) {
    const double gap = words.positive("a gap");
    // Negating a positive loss makes the level fall from echo to echo, which is what ends the loop
    // below. A loss of 9 decibels gives four echoes, at -9, -18, -27 and -36.
    const double step = -words.positive("a loss in decibels");
    return [=](Audio& audio, Random&) {
        Audio returning = audio;
        place(returning, [](double) { return 0.5; });
        for (int i = 1; i * step > -45; ++i) {
            // The copy keeps the result of each pass, so the dulling adds up. It was placed right
            // of centre and is swapped before it is added, so the first echo comes from the left.
            for (auto& channel : returning.channels) {
                Filter air(Band::Low, 3000);
                for (float& sample : channel) sample = static_cast<float>(air.pass(sample));
            }
            std::swap(returning.channels[0], returning.channels[1]);
            audio.add(returning, i * gap, gainOf(i * step));
        }
    };
}

Treatment reverb(Words& words) {
    const double seconds = words.positive("a ringing time");
    const double gain = gainOf(words.number("decibels"));
    // The reverberation is worked out from the dry sound before `add` changes it. The decibels
    // apply to the ringing alone.
    return [=](Audio& audio, Random& random) { audio.add(reverberation(audio, seconds, random), 0, gain); };
}

Treatment readTreatment(Words words) {
    static const std::map<std::string, Treatment (*)(Words&)> readers{
        {"lowpass", keepBand<Band::Low>},
        {"bandpass", keepBand<Band::Middle>},
        {"highpass", keepBand<Band::High>},
        {"boost", boost},
        {"resonate", resonate},
        {"drive", drive},
        {"decay", decay},
        {"shape", shape},
        {"fade", fadeEnds},
        {"tremolo", tremolo},
        {"flutter", flutter},
        {"speed", speed},
        {"waver", waver},
        {"reverse", reverse},
        {"cut", cutShort},
        {"skip", skipStart},
        {"repeat", repeat},
        {"pan", pan},
        {"wide", wide},
        {"scatter", scatter},
        {"echo", echo},
        {"reverb", reverb},
    };
    const std::string name = words.word("a treatment");
    const auto reader = readers.find(name);
    // The next line follows the iterator, so this counts on `fail` not returning.
    if (reader == readers.end()) words.fail("unknown treatment '" + name + "'");
    Treatment treatment = reader->second(words);
    // Words left over, such as a parameter to `reverse`, are refused here on behalf of the
    // readers.
    words.expectEnd();
    return treatment;
}

}  // namespace

Treatment readTreatments(std::vector<Words> lines) {
    std::vector<Treatment> chain;
    for (Words& line : lines) {
        for (const Words& cell : line.takeCells()) chain.push_back(readTreatment(cell));
    }
    // An empty chain is valid and leaves the sound as it is.
    return [chain](Audio& audio, Random& random) {
        for (const Treatment& treat : chain) treat(audio, random);
    };
}

}  // namespace torvane::bake
