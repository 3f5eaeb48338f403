/*
 * Speaks text in a cast member's voice. A cast block's heading becomes the engine's settings and
 * its body the treatments. Speech then goes from the engine through the cutting of pauses and the
 * trimming of both ends, and the treatments come last, so that they work on speech already cut to
 * length.
 */
#include "voices/speaker.h"

#include <algorithm>
#include <cmath>

#include "dsp/edit.h"

namespace torvane::bake {
namespace {

constexpr double silenceDecibels = 38;
constexpr double calmPause = 0.3;
constexpr double shortestStretch = 0.85;

Voice readVoice(Words words) {
    Voice voice;
    if (words.take("festival")) {
        voice.engine = Engine::Festival;
    } else if (!words.take("flite")) {
        words.fail("expected 'flite' or 'festival'");
    }
    voice.name = words.word("a voice");
    if (words.take("stretch")) voice.stretch = words.positive("a stretch");
    if (words.take("pitch")) voice.pitch = words.positive("a pitch");
    if (words.take("range")) voice.range = words.positive("a range");
    words.expectEnd();
    return voice;
}

/// Takes the middle out of every silence that is longer than `longest` seconds.
void shortenPauses(Audio& speech, double longest) {
    // Measured from the speech's own peak, so a quiet voice is judged like a loud one.
    const double threshold = speech.peak() * gainOf(-silenceDecibels);
    const auto half = static_cast<std::ptrdiff_t>(samplesIn(longest / 2));
    Samples kept;
    std::ptrdiff_t quiet = 0;
    for (const float sample : speech.channels[0]) {
        if (std::abs(sample) > threshold) {
            // The silence is the tail of `kept`, as the loud sample is not yet pushed. With `half`
            // at 3, a silence of 10 loses its middle 4 samples.
            if (quiet > 2 * half) kept.erase(kept.end() - quiet + half, kept.end() - half);
            quiet = 0;
        } else {
            ++quiet;
        }
        kept.push_back(sample);
    }
    speech = Audio::fromMono(kept);
}

}  // namespace

Speaker::Speaker(const Block& block)
    : voice_(readVoice(block.heading)), character_(readTreatments(block.body)) {}

Audio Speaker::say(const std::string& text, double haste, Random& random) const {
    Voice voice = voice_;
    voice.stretch /= haste;
    Audio speech = synthesise(voice, text);
    // Pauses shrink much faster than words: a haste of 1.1 cuts them to about 0.17 s.
    shortenPauses(speech, calmPause / std::pow(haste, 6));
    trimStart(speech, silenceDecibels + 6);
    trimEnd(speech, silenceDecibels + 6);
    character_(speech, random);
    return speech;
}

double Speaker::greatestHaste() const {
    return std::max(voice_.stretch / shortestStretch, 1.0);
}

}  // namespace torvane::bake
