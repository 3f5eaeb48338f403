/*
 * Bakes small sound sources into a scratch folder and checks what is redone, what is reported and
 * what the files hold. Each bake plans afresh from the sources and uses a new oven, so only the
 * output folder carries anything from one bake to the next. Tests therefore change a source, bake
 * again and compare counts, faults or bytes.
 */
#include <gmock/gmock.h>

#include "output/oven.h"
#include "output/sound_file.h"
#include "source/scratch_folder.h"
#include "source/text_file.h"

namespace torvane::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// A small data folder of its own, with no dialogue until a test adds some.
class Baker : public testing::Test {
protected:
    Baker() {
        write("sound/base.sound", "family voice -15\nchannel room\nspeaker ann flite rms\n");
        write("story/lines.tsv", "");
        write("text/texts.csv", std::string(308, '\n') + "1;;;;Two guards wait on the roof.;\n");
    }

    void write(const std::string& file, const std::string& text) {
        writeFile(scratch.file("data/" + file), text);
    }
    Oven::Outcome bake() {
        return Oven{.folder = scratch.file("out"), .threads = 2}.bake(plan(scratch.file("data")));
    }
    std::string baked(const std::string& file) const { return scratch.file("out/" + file); }

    ScratchFolder scratch;
};

TEST_F(Baker, RedoesOnlyWhatChangedAndGivesTheSameBytesAgain) {
    const std::string effects = "effect 2 a voice\n 0 0 hiss\neffect 4 b voice\n 0 0 sine 0.1 440\n";
    const std::string hiss = "layer hiss\n 0 0 noise 0.1 | reverb 0.1 -6\n";
    write("sound/a.sound", effects + hiss);
    EXPECT_EQ(bake().baked, 2);
    const std::string first = readFile(baked("sfx/2.ogg"));

    // The order, the line numbers and a comment change but no sound does, so nothing may be baked.
    write("sound/a.sound", "# Moved and commented\n" + hiss + effects);
    EXPECT_EQ(bake().baked, 0);

    write("sound/a.sound", effects + "layer hiss\n 0 0 pink 0.1\n");
    // Only effect 2 uses the layer, so a change to it must redo that effect and leave effect 4
    // alone.
    EXPECT_EQ(bake().baked, 1);
    EXPECT_NE(readFile(baked("sfx/2.ogg")), first);

    write("sound/a.sound", "effect 2 a voice\n 0 0 hiss\n" + hiss);
    bake();
    // Equal bytes from a second bake of noise show that the noise is repeatable. Effect 4 has left
    // the source, so its file must go too.
    EXPECT_EQ(readFile(baked("sfx/2.ogg")), first);
    EXPECT_FALSE(std::filesystem::exists(baked("sfx/4.ogg")));
}

TEST_F(Baker, HurriesALineIntoItsWindowOrFailsNamingIt) {
    const auto bakeWithWindow = [&](int frames) {
        write("story/lines.tsv",
              "# line speaker window channel\n1\tann\t" + std::to_string(frames) + "\troom\n");
        return bake().faults;
    };
    const auto bakedFrames = [&] { return readSound(baked("sfx/502.ogg")).seconds() * framesPerSecond; };

    ASSERT_THAT(bakeWithWindow(300), IsEmpty());
    // Two frames below the whole frames of the unhurried line: 87.6 would give 85, close enough to
    // be reached by hurrying.
    const int tight = static_cast<int>(bakedFrames()) - 2;
    ASSERT_THAT(bakeWithWindow(tight), IsEmpty());
    EXPECT_LE(bakedFrames(), tight);

    const auto overlong =
        ElementsAre(AllOf(HasSubstr("lines.tsv:2: line 1 takes"), HasSubstr("window is 20")));
    EXPECT_THAT(bakeWithWindow(20), overlong);
    // The second bake has unchanged sources, so it would report no fault if the first had recorded
    // the line as finished.
    EXPECT_THAT(bakeWithWindow(20), overlong) << "a failed line must not count as baked";
}

TEST_F(Baker, NamesTheFileAndLineOfABadSource) {
    const std::string effect = "effect 2 a voice\n";
    const std::string track = "track 1 a loop voice\n tempo 90\n part p 0 0 c3 preset 0:0\n section s C C\n";
    const std::pair<std::string, std::string> cases[] = {
        {"efect 2 a voice\n", "1: unknown heading 'efect'"},
        {effect + effect, "2: effect 2 is already defined"},
        {effect + " 0 loud noise 1\n", "2: expected a level, found 'loud'"},
        {effect + " 0 0 noise 1 | lopass 300\n", "2: unknown treatment 'lopass'"},
        {effect + " 0 0 noise 1 | speed 1>0\n", "2: expected a speed above 0"},
        {effect + " 0 0 loop\nlayer loop\n 0 0 loop\n", "4: layer 'loop' contains itself"},
        {track + " p | c4 d4 e4 f4 g4 |\n", "5: 5 steps do not divide a bar"},
        {track + " p | 1 | 3 | 5 |\n form s\n", "5: the 3 bars of 'p' do not fit a section of 2"},
        {track + " p | h4 |\n form s\n", "5: expected a note"},
    };
    for (const auto& [source, message] : cases) {
        write("sound/bad.sound", source);
        // A source that cannot be read throws, unlike an overlong line, which comes back among the
        // faults of the outcome.
        EXPECT_THAT([&] { bake(); }, ThrowsMessage<SourceError>(HasSubstr("bad.sound:" + message)));
    }
}

}  // namespace
}  // namespace torvane::bake
