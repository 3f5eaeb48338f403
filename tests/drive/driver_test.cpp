/*
 * Tests the text commands that drive a game, using a probe clip placed on the stage of a small 400
 * by 300 game. Commands go in as lines, and their effect is read back through the probe's exposed
 * fields, the picture of the stage or the tick count. Every test gets a fresh game that has
 * already run five ticks.
 */
#include <gmock/gmock.h>

#include "render/png.h"
#include "stage/fields.h"
#include "stage/picture.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

/// A white square of 40 units that notes what the pointer does to it.
class Probe final : public Clip {
public:
    void expose(Fields& fields) override {
        Clip::expose(fields);
        // The dotted names form a nested object, so the driver can reach one value as
        // probe.aa.taps or read both through probe.aa.
        fields.add("aa.taps", taps_);
        fields.add("aa.note", note_);
    }

private:
    void onCreated() override {
        add(std::make_shared<Picture>(std::make_shared<Image>(Image{40, 40, std::vector(1600, 0xffffffff)})),
            "face");
        listen(PointerAction::Tap, [this](const PointerEvent&) { ++taps_; });
    }

    int taps_ = 0;
    std::string note_;
};

struct DriverTest : Test, DrivenGame {
    DriverTest() : DrivenGame({.size = PixelSize{400, 300}}) {
        run("step 5");
        // With its 40 units the probe covers x from 100 to 140 and y from -50 to -10; the points
        // tapped below are chosen around these edges.
        game.stage().root().add(std::make_shared<Probe>(), "probe").setPosition({100, -50});
    }
};

TEST_F(DriverTest, ReadsAndWritesByPath) {
    run("set probe.x 12.5");
    run(R"(set probe.aa.note "two  words\n")");
    // The fields come back in the order of their names, not in the order in which they were added.
    EXPECT_EQ(run("get probe.aa"), R"({"note":"two  words\n","taps":0})");
    EXPECT_EQ(run("bounds probe"), "[12.5,-50,40,40]");
    EXPECT_EQ(run("children probe"), R"(["face"])");
    EXPECT_THAT(run("children ."), HasSubstr("probe"));
}

TEST_F(DriverTest, OnlyFingerZeroIsThePointer) {
    for (const char* line : {"tap probe", "tap 110 -40", "tap 90 -40", "down 1 110 -40", "up 1"}) run(line);
    // The tap by name and the one at 110, -40 count. The one at x 90 falls left of the probe, and
    // finger 1 is not the pointer.
    EXPECT_EQ(number("probe.aa.taps"), 2);
    for (const char* line : {"down 0 110 -40", "move 0 300 300", "up 0"}) run(line);
    // Pressing on the probe but lifting at 300, 300 is no tap, so the count stays at 2.
    EXPECT_EQ(number("probe.aa.taps"), 2);
}

TEST_F(DriverTest, AShotShowsTheWholeVisibleArea) {
    // The space in the name checks that the command takes the rest of the line as the path.
    const std::string file = platform.dataFolder() / "a shot.png";
    run("shot " + file);
    const Image shot = readPng(file);
    ASSERT_EQ(shot.pixels.size(), 400u * 300u);
    // Pixels are stored row by row, so this is row 15, column 60, on the white square. Column 45
    // in the same row lies beyond its left edge.
    EXPECT_EQ(shot.pixels[15 * 400 + 60], 0xffffffff);
    EXPECT_NE(shot.pixels[15 * 400 + 45], 0xffffffff);
}

TEST_F(DriverTest, ABadLineIsOneErrorAndChangesNothing) {
    // At this level even the well-formed "call gotoGameplay" below has to be refused.
    game.root().lvl = 20;
    for (const char* line : {"",
                             "dance",
                             "step",
                             "step -1",
                             "step 1.5",
                             "step 1 2",
                             "step 99999999999",
                             "draw 0",
                             "down 0 1",
                             "down 0 nan 1",
                             "key home",
                             "get nothing",
                             "get probe..x",
                             "set probe.x",
                             "set probe.x {",
                             "set probe.x \"a\"",
                             "set probe.aa 1",
                             "set probe.nothing 1",
                             "bounds nothing",
                             "tap nothing",
                             "shot /nowhere/a.png",
                             "call gotoGameplay",
                             "call gotoGameplay 3",
                             "call saveGo now",
                             "call gotoCutscene",
                             "call gotoCutscene 14"}) {
        // The pattern must match the whole answer, so a second line in it would fail.
        EXPECT_THAT(driver.run(line), MatchesRegex("error [^\n]+")) << line;
    }
    // The five ticks are those of the fixture: lines such as "step 1.5" and "step 1 2" must not
    // run even their readable part.
    EXPECT_EQ(game.stage().ticks(), 5);
    EXPECT_EQ(number("probe.x"), 100);
    EXPECT_EQ(game.root().gotoPlace, Place::Boot);
}

}  // namespace
}  // namespace torvane
