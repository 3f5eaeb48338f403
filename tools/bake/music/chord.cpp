/*
 * Turns chord symbols into keys near a chosen one. parse splits a symbol into root, quality and
 * bass, and degree and voicing then place those with nearest, from 5 semitones below `home` to 6
 * above. Intervals are semitones above the root.
 */
#include "music/chord.h"

#include <array>
#include <map>

#include "source/pitch.h"

namespace torvane::bake {
namespace {

int nearest(int pitchClass, int home) {
    const int lowest = home - 5;
    // The remainder is taken twice because the first can be negative: class 0 near key 50 gives
    // -45 % 12 = -9, then 3, then key 48.
    return lowest + ((pitchClass - lowest) % octave + octave) % octave;
}

}  // namespace

std::optional<Chord> Chord::parse(std::string_view symbol) {
    static const std::map<std::string_view, std::vector<int>> qualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},       {"7", {0, 4, 7, 10}},    {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m6", {0, 3, 7, 9}},   {"dim", {0, 3, 6}},      {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},     {"add9", {0, 4, 7, 2}}, {"madd9", {0, 3, 7, 2}},
    };
    // The root comes off the front first, leaving quality and bass: `A/C#` leaves an empty
    // quality, which is major.
    const auto root = takePitchClass(symbol);
    const auto slash = symbol.find('/');
    const auto quality = qualities.find(symbol.substr(0, slash));
    std::string_view bassName = slash == std::string_view::npos ? "" : symbol.substr(slash + 1);
    const auto bass = slash == std::string_view::npos ? root : takePitchClass(bassName);
    if (!root || !bass || !bassName.empty() || quality == qualities.end()) return std::nullopt;

    Chord chord;
    chord.root_ = *root;
    chord.bass_ = *bass;
    chord.intervals_ = quality->second;
    return chord;
}

int Chord::degree(int number, int home) const {
    if (number == 0) return nearest(bass_, home);
    // A minor third brings a minor sixth with it, except in `m6`, whose own sixth is 9.
    const int sixth = intervals_[1] == 3 && intervals_.back() != 9 ? 8 : 9;
    const int seventh = intervals_.back() == 11 ? 11 : 10;
    const std::array scale{0, 2, intervals_[1], 5, intervals_[2], sixth, seventh};
    const auto steps = static_cast<std::size_t>(number - 1);
    // Degree 10 is step 9: the third of the scale, one octave up.
    return nearest(root_, home) + scale[steps % scale.size()] +
           octave * static_cast<int>(steps / scale.size());
}

std::vector<int> Chord::voicing(int home) const {
    std::vector<int> keys;
    // Notes are placed one by one, so C major around 60 gives 60, 64 and 55.
    for (const int interval : intervals_) keys.push_back(nearest(root_ + interval, home));
    return keys;
}

}  // namespace torvane::bake
