#pragma once

#include <string>
#include <vector>

#include "music/chord.h"
#include "music/sampler.h"
#include "source/sources.h"

namespace torvane::bake {

/// One bar of one part, as written: its steps share the bar evenly.
struct Bar {
    Words line;  ///< where it was written
    std::vector<std::string> steps;
    int transposition = 0;
};

/// For each bar of a section, the chords that share it evenly.
using Harmony = std::vector<std::vector<Chord>>;

/// Reads bars between `|` signs, spelling out named patterns, drum strings and `%` (the bar before).
std::vector<Bar> readBars(Words line, const Sources& sources);

/// The notes of a phrase repeated over a whole section, timed in bars from the section's start.
/// Chords and degrees are placed around the key `home`, and drum strokes on it.
std::vector<Note> notesOf(const std::vector<Bar>& phrase, const Harmony& harmony, int home);

}  // namespace torvane::bake
