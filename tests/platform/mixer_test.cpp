/*
 * Bakes pure tones into Ogg files, plays them through the desktop mixer on SDL's dummy driver, and
 * measures how loud each tone is in the mix. The mixer hands its output to a listener that gathers
 * the left channel under a mutex, and the tests take fresh stretches of it until the expected
 * levels appear or the wait runs out. Files must be baked before the mixer is asked for them.
 */
#include <gmock/gmock.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <complex>
#include <fstream>
#include <numbers>

#include "platform/common/files.h"
#include "platform/desktop/desktop_mixer.h"
#include "platform/headless/recording_log.h"
#include "support/eventually.h"

namespace torvane {
namespace {

using namespace testing;

constexpr int rate = 44100;

/// Every sound of these tests is a tone whose number is its pitch in hertz, so the mix shows which are on.
constexpr int shot = 500, blast = 800, firstLine = 1100, secondLine = 1400, theme = 1700, jingle = 2000,
              wind = 2300;

double phaseOf(int pitch, std::size_t frame) {
    return 2 * std::numbers::pi * pitch * static_cast<double>(frame) / rate;
}

class MixerTest : public Test {
protected:
    // SDL reads this when its audio starts, so it must be set before a mixer is opened. A test may
    // still change it until then.
    MixerTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void bake(const std::string& kind, int pitch, double seconds, double level = 0.2) {
        std::filesystem::create_directories(folder.path() / kind);
        SF_INFO format{.samplerate = rate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file =
            sf_open((folder.path() / kind / (std::to_string(pitch) + ".ogg")).c_str(), SFM_WRITE, &format);
        // A hundredth of a second is a whole number of waves.
        std::vector<double> block(rate / 100);
        // The block is written over and over, and its whole waves join without a click. At 500
        // hertz, its 441 frames hold exactly 5 waves.
        for (std::size_t frame = 0; frame < block.size(); ++frame)
            block[frame] = level * std::sin(phaseOf(pitch, frame));
        for (int count = 0; count < seconds * 100; ++count)
            sf_write_double(file, block.data(), std::ssize(block));
        sf_close(file);
    }

    Mixer& open(std::size_t cacheBytes = MixerOptions{}.cacheBytes) {
        const auto listen = [this](std::span<const float> mix) {
            const std::scoped_lock lock(mutex_);
            // The samples alternate between left and right, so every second one is taken.
            for (std::size_t at = 0; at < mix.size(); at += 2) left_.push_back(mix[at]);
        };
        return mixer_.emplace(MixerOptions{folder.path(), cacheBytes, listen}, log);
    }

    /// The next stretch of the real mix.
    std::vector<float> listen(std::size_t frames = rate / 10) {
        std::unique_lock lock(mutex_);
        left_.clear();
        // The listener needs this lock to add samples, so it must be free during the wait. It is
        // taken again to copy them.
        lock.unlock();
        eventually([&] {
            const std::scoped_lock looking(mutex_);
            return left_.size() >= frames;
        });
        lock.lock();
        return {left_.begin(), left_.begin() + frames};
    }

    /// Whether the mix comes to hold these tones at these levels.
    bool comesTo(const std::map<int, double>& levels) {
        return eventually([&] {
            // Each try measures a new stretch, so sound from before a change drops out of the
            // result.
            const std::vector<float> mix = listen();
            return std::ranges::all_of(
                levels, [&](auto tone) { return std::abs(levelOf(tone.first, mix) - tone.second) < 0.015; });
        });
    }

    static double levelOf(int pitch, const std::vector<float>& mix) {
        std::complex<double> sum;
        // This picks one pitch out of the mix. A tone of level 0.2 over 4410 frames sums to 0.2
        // times 2205, and the doubling and division below give 0.2 again. The other test tones
        // also make whole numbers of waves in that stretch, so they cancel out.
        for (std::size_t frame = 0; frame < mix.size(); ++frame)
            sum += std::polar(1.0, phaseOf(pitch, frame)) * double{mix[frame]};
        return 2 * std::abs(sum) / static_cast<double>(mix.size());
    }

    TemporaryFolder folder;
    RecordingLog log;

private:
    std::mutex mutex_;
    std::vector<float> left_;
    // Declared last and so destroyed first, while the mutex, the samples, the log and the folder
    // that it uses still exist.
    std::optional<DesktopMixer> mixer_;
};

TEST_F(MixerTest, EffectsOverlapALineCutsTheLastAndStopAllStopsAll) {
    // Five tones sound at once in the first check, which makes 0.75 at most and stays below full
    // scale.
    for (const int effect : {shot, blast, firstLine, secondLine}) bake("sfx", effect, 10, 0.15);
    bake("music", theme, 1, 0.15);
    bake("ambient", wind, 1, 0.15);
    // With no room in the cache, what is playing must still be kept.
    Mixer& mixer = open(0);
    mixer.playTrack(theme, Mixer::Repeat::Loop);
    mixer.playAmbient(wind);
    mixer.playEffect(shot);
    mixer.playEffect(blast);
    mixer.playVoice(firstLine);
    mixer.playVoice(secondLine);
    EXPECT_TRUE(comesTo(
        {{theme, 0.15}, {wind, 0.15}, {shot, 0.15}, {blast, 0.15}, {firstLine, 0}, {secondLine, 0.15}}));

    mixer.playVoice(firstLine);
    mixer.stopAll();
    // An effect asked for after the stop must sound, while the line asked for just before it must
    // not.
    mixer.playEffect(blast);
    EXPECT_TRUE(comesTo({{theme, 0}, {wind, 0}, {shot, 0}, {blast, 0.15}, {firstLine, 0}, {secondLine, 0}}));
}

TEST_F(MixerTest, VolumesDuckAndMuteLoopsThatPlayOn) {
    bake("music", theme, 0.2);
    bake("music", jingle, 1);
    bake("ambient", wind, 0.2);
    Mixer& mixer = open();
    mixer.setVolumes({.music = 0.35});
    mixer.playTrack(theme, Mixer::Repeat::Loop);
    mixer.playAmbient(wind);
    // The theme was baked at 0.2, and 0.35 of that is 0.07. The ambient sound keeps its full
    // level.
    EXPECT_TRUE(comesTo({{theme, 0.07}, {wind, 0.2}}));
    mixer.setVolumes({.master = 0});
    EXPECT_TRUE(eventually([&] { return Value(listen(), Each(0.0f)); }));
    // Each call sets all the volumes, and those not named return to their defaults. The master and
    // the music are therefore back at full here.
    mixer.setVolumes({.effects = 0});
    EXPECT_TRUE(comesTo({{theme, 0.2}, {wind, 0}}));

    mixer.playTrack(jingle, Mixer::Repeat::Once);
    EXPECT_TRUE(comesTo({{theme, 0}, {jingle, 0.2}}));
    // The jingle is played once, so after its second of sound it must fall silent.
    EXPECT_TRUE(comesTo({{jingle, 0}}));
}

TEST_F(MixerTest, MoreLoudEffectsThanChannelsDoNotClipAndTheNewestIsHeard) {
    bake("sfx", blast, 10, 0.9);
    bake("sfx", shot, 10, 0.9);
    Mixer& mixer = open();
    // Fifty effects at 0.9 would add up to 45, far beyond full scale.
    for (int count = 0; count < 50; ++count) mixer.playEffect(blast);
    mixer.playEffect(shot);
    EXPECT_TRUE(eventually([&] { return levelOf(shot, listen()) > 0.02; }));
    EXPECT_THAT(listen(), Each(AllOf(Gt(-1.0f), Lt(1.0f))));
}

TEST_F(MixerTest, ASlowOrMissingFileHoldsNobodyUpAndIsLoggedOnce) {
    bake("sfx", shot, 10);
    // Opening a pipe waits for its other end, which this thread only opens once the calls have returned.
    const std::filesystem::path slow = folder.path() / "sfx/2.ogg";
    mkfifo(slow.c_str(), 0600);
    Mixer& mixer = open();
    for (const int id : {2, 4, 2, 4}) mixer.playEffect(id);
    for (const int track : {6, 6}) mixer.playTrack(track, Mixer::Repeat::Loop);
    mixer.playEffect(shot);
    // Opening and closing the pipe gives its reader an empty file, which is no sound, so it is
    // logged like the missing ones.
    std::ofstream{slow};

    EXPECT_TRUE(comesTo({{shot, 0.2}}));
    EXPECT_THAT(log.errors(),
                ElementsAre(HasSubstr("sfx/2.ogg"), HasSubstr("sfx/4.ogg"), HasSubstr("music/6.ogg")));
}

TEST_F(MixerTest, WithNoDeviceItSaysSoOnceAndPlaysOn) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    Mixer& mixer = open();
    mixer.preload(shot);
    mixer.playEffect(shot);
    mixer.setVolumes({.master = 0});
    // Three calls are made without a device, and still a single error is logged.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
}  // namespace torvane
