/*
 * Plays notes on a soundfont preset through FluidSynth. Preset reads bank and program early, and
 * play later makes a Synth, turns the notes into sorted key events, and alternates between
 * rendering up to an event and sending it. The length of the audio rendered so far serves as the
 * clock.
 */
#include "music/sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "dsp/edit.h"

namespace torvane::bake {
namespace {

constexpr double longestRelease = 6;
// Tried in this order; the second is loaded when the first lacks the preset.
constexpr std::array soundfonts{TORVANE_SOUNDFONT_DIR "/FluidR3_GM.sf2",
                                TORVANE_SOUNDFONT_DIR "/FluidR3_GS.sf2"};

struct KeyEvent {
    std::size_t sample;
    int velocity;  ///< 0 releases the key, and so sorts before a stroke at the same moment
    int key;

    // Compares the fields in the order they are declared, so moving them would change the order of
    // events. If a stroke came before a release of the same key at the same moment, the new note
    // would be cut off at once.
    auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> keyEvents(const std::vector<Note>& notes) {
    std::vector<KeyEvent> events;
    for (const Note& note : notes) {
        events.push_back({samplesIn(note.start), note.velocity, note.key});
        events.push_back({samplesIn(note.start + note.length), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

/// One FluidSynth, used for a single performance so that no state carries over into another.
class Synth {
public:
    Synth() {
        // FluidSynth sets up its shared tables, unguarded, when the first synthesiser is made.
        static std::mutex creation;
        const std::scoped_lock lock(creation);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings_.reset(new_fluid_settings());
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
        // Loads samples when a preset is selected instead of the whole soundfont at once.
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        // Reverb and chorus are off because the notes are to come out dry; perform adds the hall.
        for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
            fluid_settings_setint(settings_.get(), feature, 0);
        }
        synth_.reset(new_fluid_synth(settings_.get()));
    }

    bool select(int bank, int program) {
        return std::ranges::any_of(soundfonts, [&](const char* file) {
            const int font = fluid_synth_sfload(synth_.get(), file, 0);
            if (font == FLUID_FAILED) throw std::runtime_error(std::string(file) + ": cannot be loaded");
            // Looks for the preset before selecting it, so a font without it gives false and
            // any_of moves on.
            return fluid_sfont_get_preset(fluid_synth_get_sfont_by_id(synth_.get(), font), bank, program) &&
                   fluid_synth_program_select(synth_.get(), 0, font, bank, program) == FLUID_OK;
        });
    }

    // A stroke of velocity 0 counts as a release, so both kinds of event go through one call.
    void send(const KeyEvent& event) { fluid_synth_noteon(synth_.get(), 0, event.key, event.velocity); }

    void renderUntil(std::size_t end, Audio& audio) {
        const auto start = static_cast<int>(audio.size());
        // Resizing comes before the data pointers are taken, since it may move the samples. `end`
        // must not lie before the present size, which the sorted events ensure; events at the same
        // moment render nothing between them.
        audio.resize(end);
        fluid_synth_write_float(synth_.get(), static_cast<int>(end) - start, audio.channels[0].data(), start,
                                1, audio.channels[1].data(), start, 1);
    }

private:
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr,
                                                                                  delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as the synthesiser still
    // uses them.
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

}  // namespace

// The place is kept because a missing or silent preset comes to light in play, when the words are
// gone.
Preset::Preset(Words& words) : place_(words.place()) {
    const auto numbers = split(words.word("bank:program"), ':');
    if (numbers.size() != 2) words.fail("expected bank:program");
    bank_ = static_cast<int>(words.toNumber(numbers[0], "a bank"));
    program_ = static_cast<int>(words.toNumber(numbers[1], "a program"));
}

Audio Preset::play(const std::vector<Note>& notes) const {
    Synth synth;
    if (!synth.select(bank_, program_)) throw SourceError(place_, "the soundfonts have no such preset");

    Audio audio;
    for (const KeyEvent& event : keyEvents(notes)) {
        synth.renderUntil(event.sample, audio);
        synth.send(event);
    }
    // The last releases have been sent by now, and this leaves them time to ring.
    synth.renderUntil(audio.size() + samplesIn(longestRelease), audio);
    // A preset may exist and yet have no sample on the keys asked for, which would otherwise pass
    // as a silent part.
    if (audio.peak() < gainOf(-100)) throw SourceError(place_, "the preset is silent on these notes");
    // Fading before the trim brings a sound that outlasts the release time to a smooth end.
    fade(audio, 0, 1);
    trimEnd(audio, 70);
    return audio;
}

}  // namespace torvane::bake
