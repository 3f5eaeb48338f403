/*
 * Measures the game's sound files as they lie on disk, and is compiled only when TORVANE_SOUND_DIR
 * names their folder. The tests walk through effects, dialogue, music and ambient loops by id.
 * They pass each id to expectHealthy, which reads the file, checks its level and returns the
 * audio, so that length and seam are judged on the same samples.
 */
#ifdef TORVANE_SOUND_DIR

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "dsp/loudness.h"
#include "output/sound_file.h"
#include "voices/dialogue.h"

namespace torvane::bake {
namespace {

/// Effect ids are even; the game uses all of them in these ranges.
constexpr std::pair<int, int> effectRanges[] = {{2, 2},     {10, 18},   {22, 54},   {72, 168},  {172, 194},
                                                {198, 232}, {236, 246}, {250, 262}, {266, 286}, {290, 316}};

// The checks here are EXPECTs because an ASSERT cannot stand in a function that returns a value; a
// bad file is reported and the caller's own checks still run on it.
Audio expectHealthy(const std::string& folder, int id) {
    const std::string file = folder + "/" + std::to_string(id) + ".ogg";
    const Audio audio = readSound(TORVANE_SOUND_DIR "/" + file);
    EXPECT_GT(loudness(audio, Measure::Loudest), -40) << file << " is all but silent";
    EXPECT_LT(audio.peak(), 0.99) << file << " clips";
    return audio;
}

/// Across the seam the wave must not jump further than it does nearby, nor die away before it.
void expectSeamless(const Audio& loop) {
    // Both ends are examined over 20 ms. A channel must hold at least that many samples, since
    // size() - i is unsigned.
    const std::size_t near = samplesIn(0.02);
    for (const Samples& channel : loop.channels) {
        float steepest = 0;
        float lastPeak = 0;
        for (std::size_t i = 1; i < near; ++i) {
            const std::size_t late = channel.size() - i;
            steepest = std::max({steepest, std::abs(channel[i] - channel[i - 1]),
                                 std::abs(channel[late] - channel[late - 1])});
            lastPeak = std::max(lastPeak, std::abs(channel[late]));
        }
        // The step from last sample to first may be half as steep again as the steepest nearby:
        // with 0.02 nearby, 0.03 still passes. A silent loop passes this but fails the next check.
        EXPECT_LE(std::abs(channel.front() - channel.back()), 1.5 * steepest);
        EXPECT_GT(lastPeak, gainOf(-50));
    }
}

TEST(SoundLibrary, HasEveryEffectAndEveryLineWithinItsWindow) {
    // Both ends count, so {10, 18} stands for 10, 12, 14, 16 and 18, and {2, 2} for a single
    // effect.
    for (const auto& [first, last] : effectRanges) {
        for (int id = first; id <= last; id += 2) expectHealthy("sfx", id);
    }
    const auto lines = readDialogue(TORVANE_DATA_DIR "/story/lines.tsv", TORVANE_DATA_DIR "/text/texts.csv");
    ASSERT_FALSE(lines.empty());
    for (const Line& line : lines) {
        // The window is in frames and is turned into seconds, then samples. A line may be shorter
        // than its window but not longer.
        EXPECT_LE(expectHealthy("sfx", line.effectId()).size(), samplesIn(line.window / framesPerSecond))
            << "line " << line.number;
    }
}

TEST(SoundLibrary, HasEveryTrackAndItsLoopsAreLongAndSeamless) {
    for (const int playedOnce : {2, 15}) expectHealthy("music", playedOnce);
    for (const int track : {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE(testing::Message() << "track " << track);
        const Audio loop = expectHealthy("music", track);
        EXPECT_GE(loop.seconds(), 45);
        expectSeamless(loop);
    }
}

TEST(SoundLibrary, HasEveryAmbientLoopInStepWithItsShakeCues) {
    const std::map<int, int> cycleFrames{{2, 458}, {3, 475}};
    for (const int number : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "ambient loop " << number);
        const Audio loop = expectHealthy("ambient", number);
        expectSeamless(loop);
        if (cycleFrames.contains(number)) {
            // The length must match to the sample, because any difference would add up with each
            // pass of the loop. Loops without an entry in the map may have any length.
            EXPECT_EQ(loop.size(), samplesIn(cycleFrames.at(number) / framesPerSecond));
        }
    }
}

}  // namespace
}  // namespace torvane::bake

#endif
