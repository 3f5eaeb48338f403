#pragma once

#include <optional>
#include <string_view>

#include "source/words.h"

namespace torvane::bake {

inline constexpr int octave = 12;

/// Takes a note letter of either case, with its `#` or `b`, off the front of `text`: semitones above C.
std::optional<int> takePitchClass(std::string_view& text);

/// The MIDI key of a note name such as `c4` (60) or `f#2`.
std::optional<int> keyOfNote(std::string_view name);

/// Reads a note name or a MIDI key number.
int readKey(Words& words);

double frequencyOfKey(int key);

}  // namespace torvane::bake
