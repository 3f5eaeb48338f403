/*
 * Reads an instrument and returns a function that plays a list of notes on it. A preset goes to
 * the sampler. A layer or swell is a recipe, generated once for each performance and then laid
 * down at its notes by playLayer or playSwell.
 */
#include "music/instrument.h"

#include <cmath>
#include <map>

#include "dsp/edit.h"
#include "effects/recipe.h"
#include "source/pitch.h"

namespace torvane::bake {
namespace {

constexpr int layerKey = 48;
constexpr double layerRelease = 0.07;

double gainOfVelocity(int velocity) {
    return std::pow(velocity / 127.0, 2);
}

Audio playLayer(const Audio& layer, const std::vector<Note>& notes) {
    std::map<int, Audio> tuned;
    Audio played;
    for (const Note& note : notes) {
        const int key = note.pitched ? note.key : layerKey;
        // Retuning is done once for each key and kept. Unpitched notes use the layer's own key, so
        // their ratio is 1.
        if (!tuned.contains(key)) tuned[key] = atSpeed(layer, frequencyOfKey(key) / frequencyOfKey(layerKey));
        Audio sound = tuned[key];
        // The release is added to the length, so the note holds for its full time before it fades.
        // Drum strokes are left to ring.
        if (note.pitched) cut(sound, note.length + layerRelease, layerRelease);
        played.add(sound, note.start, gainOfVelocity(note.velocity));
    }
    return played;
}

Audio playSwell(const Audio& layer, const std::vector<Note>& notes) {
    Audio played;
    for (const Note& note : notes) {
        // Counted back from the note's end: a five-second layer under a note from 4 to 6 seconds
        // starts at 1. The key plays no part.
        played.add(layer, note.start + note.length - layer.seconds(), gainOfVelocity(note.velocity));
    }
    return played;
}

}  // namespace

Instrument readInstrument(Words words, const Sources& sources) {
    Instrument instrument;
    if (words.take("preset")) {
        instrument = [preset = Preset(words)](const auto& notes, Random&) { return preset.play(notes); };
    } else {
        const bool swells = words.take("swell");
        if (!swells && !words.take("layer")) words.fail("expected 'preset', 'layer' or 'swell'");
        const Generator layer = readRecipe(sources.require("layer", words.word("a layer"), words), sources);
        instrument = [layer, play = swells ? playSwell : playLayer](const auto& notes, Random& random) {
            return play(layer(random), notes);
        };
    }
    words.expectEnd();
    return instrument;
}

}  // namespace torvane::bake
