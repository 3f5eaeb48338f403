/*
 * Checks that the black-bar frame around spoken lines covers the screen's edges and carries the
 * line, in a cutscene, a mission and a talk in the base, on several screen shapes. Letterbox lets
 * the bars slide in, forces one line and measures the bars both by bounds and by the colours
 * drawn. LineOnTheBar instead stops at the first frame of a line, while the bars may still be
 * moving. Both find the bars by a path that depends on the scene.
 */
#include <gmock/gmock.h>

#include "shell/game_root.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

/// Where the bars show: a cutscene, a mission's scripted opening and a talk in the base.
enum class Scene { Cutscene, Mission, Conversation };

struct Framing {
    PixelSize screen;
    Scene scene;
};

/// Opens the first talk in the base, and gives the path of its bars.
std::string startTalkInTheBase(DrivenGame& game) {
    // The steps before the tap give the menu time to come up, and no step follows it, so a caller
    // can still catch the talk's very first line.
    game.run("call cheatStart");
    game.openInHub(MenuScreen::Headquarters);
    game.run("step 40");
    game.run("tap submenuu.boxx.mc_4.bt");
    return "submenuu.boxx.dialBoxx.dialBoxxDynamic.dialBoxx";
}

// Each test gets a game that has already reached its scene, with bars holding the path that bounds
// and the colour checks build on.
class Letterbox : public testing::TestWithParam<Framing> {
protected:
    Letterbox() : game({.size = GetParam().screen}) {
        game.openTitle();
        if (GetParam().scene == Scene::Cutscene) {
            // The final shot shows no skip button on the bar, and a bright fog behind it.
            game.run("call gotoCutscene 12");
            bars = "dialBoxx";
            game.run("step 300");
        } else if (GetParam().scene == Scene::Mission) {
            game.run("call cheatStart");
            game.run("set lvl 1");
            game.run("call gotoGameplay");
            bars = "interr.dialBoxx";
            game.run("step 300");
        } else {
            bars = startTalkInTheBase(game);
            game.run("step 80");
        }
        // Forced after the scene has run, so that the scenes are checked with the same dialOn
        // whatever they were saying; the step lets the game act on it.
        game.run("set dialOn 12");
        game.run("step 1");
    }

    Rect bounds(const std::string& part) const { return game.root().child(bars + "." + part).stageBounds(); }
    std::uint32_t colourAt(double x, double y) { return game.game.stage().colorAt({x, y}).rgb(); }

    DrivenGame game;
    std::string bars;
};

TEST_P(Letterbox, BarsAreOpaqueAndReachEveryEdgeWithTheLineOnTheBottomOne) {
    const Rect screen = game.root().rd.visible;
    const Rect top = bounds("bar_1");
    const Rect bottom = bounds("bar_2");
    // A bar may overhang the screen but not fall short of it, hence the one-sided comparisons.
    for (const Rect& bar : {top, bottom}) {
        EXPECT_LE(bar.left, screen.left);
        EXPECT_GE(bar.right, screen.right);
    }
    EXPECT_LE(top.top, screen.top);
    EXPECT_GE(bottom.bottom, screen.bottom);
    // Fatal, because the samples along the inner edges below mean nothing until the bars are well
    // in. With the screen's top at 0, the top bar must reach below 40.
    ASSERT_GT(top.bottom, screen.top + 40) << "the top bar is still out";
    ASSERT_LT(bottom.top, screen.bottom - 40) << "the bottom bar is still out";

    // Whatever the picture under them, every point of both bars shows their own ink.
    const std::uint32_t ink = game.root().child(bars + ".bar_1.ink").ownColor().rgb();
    const double middle = (screen.left + screen.right) / 2;
    // Samples lie half a unit inside the edges, so that they fall on the screen and within the
    // bar: from 0 to 800 they are at 0.5, 400 and 799.5.
    for (const double x : {screen.left + 0.5, middle, screen.right - 0.5}) {
        EXPECT_EQ(colourAt(x, screen.top + 0.5), ink) << "top edge at x " << x;
        EXPECT_EQ(colourAt(x, screen.bottom - 0.5), ink) << "bottom edge at x " << x;
    }
    for (const double x : {screen.left + 0.5, screen.right - 0.5}) {
        EXPECT_EQ(colourAt(x, top.bottom - 0.5), ink) << "top bar's inner edge at x " << x;
        EXPECT_EQ(colourAt(x, bottom.top + 0.5), ink) << "bottom bar's inner edge at x " << x;
    }

    // A talk in the base may be over before its bars have slid all the way in.
    if (GetParam().scene == Scene::Conversation) return;
    const Rect plate = bounds("boxx");
    ASSERT_TRUE(game.root().child(bars + ".boxx").visible());
    EXPECT_GE(plate.top, bottom.top - 1) << "the line stands above the bar";
    EXPECT_LE(plate.bottom, screen.bottom) << "the line is cut off by the screen's edge";
}

constexpr PixelSize shapes[]{{1024, 768}, {1920, 1080}, {2400, 1080}, {1600, 1200}, {2960, 1440}};

// Crosses the scenes with the shapes: 3 times 5 gives 15 framings.
std::vector<Framing> everyFraming() {
    std::vector<Framing> framings;
    for (const Scene scene : {Scene::Cutscene, Scene::Mission, Scene::Conversation}) {
        for (const PixelSize& shape : shapes) framings.push_back({shape, scene});
    }
    return framings;
}

std::string nameOf(const testing::TestParamInfo<Framing>& row) {
    // Indexed by the value of Scene, so the order must follow the enum. A mission at 1024 by 768
    // becomes MissionAt1024x768; names must be unique within the suite and hold no punctuation.
    constexpr std::string_view scenes[]{"Cutscene", "Mission", "Conversation"};
    const Framing& framing = row.param;
    return std::string(scenes[static_cast<int>(framing.scene)]) + "At" +
           std::to_string(framing.screen.width) + "x" + std::to_string(framing.screen.height);
}

INSTANTIATE_TEST_SUITE_P(Story, Letterbox, testing::ValuesIn(everyFraming()), nameOf);

/// Scenes that speak while their bars are still sliding in: cutscenes 5 and 3 within a second, a talk in the
/// base on its second frame.
struct EarlyLine {
    Scene scene;
    // Read only for a cutscene; the talk's row leaves it 0.
    int cutscene;
};

class LineOnTheBar : public testing::TestWithParam<EarlyLine> {};

TEST_P(LineOnTheBar, FromTheLinesFirstFrameAtEveryShape) {
    // Every shape gets a fresh game, since the line's first frame comes only once in each; the
    // trace tells which shape failed.
    for (const PixelSize& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
        DrivenGame game({.size = shape});
        game.openTitle();
        std::string bars = "dialBoxx";
        if (GetParam().scene == Scene::Cutscene) {
            game.run("call gotoCutscene " + std::to_string(GetParam().cutscene));
        } else {
            bars = startTalkInTheBase(game);
        }
        // Stops on the first step at which a line is on, however far the bars have come by then.
        game.stepUntil([&] { return game.root().dialOn != 0; }, 120);

        const Rect plate = game.root().child(bars + ".boxx").stageBounds();
        const Rect bottom = game.root().child(bars + ".bar_2").stageBounds();
        const Rect top = game.root().child(bars + ".bar_1").stageBounds();
        const Rect screen = game.root().rd.visible;
        EXPECT_GE(plate.top, bottom.top - 1) << "the line stands above the bar";
        EXPECT_LE(plate.bottom, screen.bottom) << "the line is cut off by the screen's edge";
        // Compares how far each bar has come in, not where it rests: on a screen from 0 to 480
        // with the top bar down to 30, the bottom bar must start between 449 and 451.
        EXPECT_NEAR(top.bottom - screen.top, screen.bottom - bottom.top, 1) << "the bars come in unevenly";
    }
}

INSTANTIATE_TEST_SUITE_P(Story, LineOnTheBar,
                         testing::Values(EarlyLine{Scene::Cutscene, 5}, EarlyLine{Scene::Cutscene, 3},
                                         EarlyLine{Scene::Conversation, 0}),
                         [](const testing::TestParamInfo<EarlyLine>& row) {
                             return row.param.scene == Scene::Cutscene
                                        ? "Cutscene" + std::to_string(row.param.cutscene)
                                        : std::string("Conversation");
                         });

}  // namespace
}  // namespace torvane
