/*
 * Plays the parts of a score one after another and mixes them. Each is made uneven, played,
 * treated and brought to its level, then added to the dry mix and to one shared hall, which is
 * reverberated once at the end.
 */
#include <algorithm>

#include "dsp/loudness.h"
#include "dsp/reverb.h"
#include "music/score.h"

namespace torvane::bake {
namespace {

/// Players are never quite even, and lift a key just before they strike the next.
std::vector<Note> humanised(std::vector<Note> notes, Random& random) {
    constexpr double latest = 0.006;
    constexpr double lift = 0.012;
    constexpr double unevenness = 5;
    for (Note& note : notes) {
        note.start += random.between(0, latest);
        // Halving takes over below 24 milliseconds, so a short note never loses its whole length:
        // 20 becomes 10, not 8.
        note.length = std::max(note.length - lift, note.length / 2);
        note.velocity += static_cast<int>(unevenness * random.noise());
    }
    return notes;
}

}  // namespace

Audio perform(const Score& score, Random& random) {
    Audio mix;
    Audio hall;
    for (const Part& part : score.parts) {
        Audio played = part.instrument(humanised(part.notes, random), random);
        part.treatment(played, random);
        // Measured after the treatment, so that treating a part does not shift its balance. A part
        // at -20 with a level of -12 is raised by 8 decibels.
        const double correction = part.level - loudness(played, Measure::Loudest);
        mix.add(played, 0, gainOf(correction));
        hall.add(played, 0, gainOf(correction + part.send));
    }
    mix.add(reverberation(hall, score.hallSeconds, random));
    return mix;
}

}  // namespace torvane::bake
