/*
 * Translates note names into MIDI keys and keys into frequencies, with the key number as the
 * common form between the two.
 */
#include "source/pitch.h"

#include <cctype>
#include <cmath>

namespace torvane::bake {

std::optional<int> takePitchClass(std::string_view& text) {
    // The position in this string is the number of semitones above C: d is at 2, f at 5, b at 11.
    // The blanks stand for the black keys.
    constexpr std::string_view scale = "c d ef g a b";
    if (text.empty()) return std::nullopt;
    const auto letter = scale.find(static_cast<char>(std::tolower(static_cast<unsigned char>(text.front()))));
    if (letter == std::string_view::npos) return std::nullopt;
    text.remove_prefix(1);

    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

std::optional<int> keyOfNote(std::string_view name) {
    const auto pitchClass = takePitchClass(name);
    if (!pitchClass || name.size() != 1 || name[0] < '0' || name[0] > '8') return std::nullopt;
    // For c4 this is 0 + 5 * 12 = 60. An accidental may cross the octave: cb4 gives -1 + 60 = 59.
    return *pitchClass + (name[0] - '0' + 1) * octave;
}

int readKey(Words& words) {
    const std::string word = words.word("a note");
    if (const auto key = keyOfNote(word)) return *key;
    return static_cast<int>(words.toNumber(word, "a note"));
}

double frequencyOfKey(int key) {
    constexpr int concertKey = 69;
    constexpr double concertPitch = 440;
    return concertPitch * std::exp2(static_cast<double>(key - concertKey) / octave);
}

}  // namespace torvane::bake
