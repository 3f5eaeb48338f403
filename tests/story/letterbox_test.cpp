#include <gmock/gmock.h>

#include "shell/game_root.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

/// Where the bars show: a cutscene, and a mission's scripted opening.
enum class Scene { Cutscene, Mission };

struct Framing {
    PixelSize screen;
    Scene scene;
};

class Letterbox : public testing::TestWithParam<Framing> {
protected:
    Letterbox() : game({.size = GetParam().screen}) {
        game.openTitle();
        if (GetParam().scene == Scene::Cutscene) {
            // The final shot shows no skip button on the bar, and a bright fog behind it.
            game.run("call gotoCutscene 12");
            bars = "dialBoxx";
        } else {
            game.run("call cheatStart");
            game.run("set lvl 1");
            game.run("call gotoGameplay");
            bars = "interr.dialBoxx";
        }
        game.run("step 300");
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
    for (const Rect& bar : {top, bottom}) {
        EXPECT_LE(bar.left, screen.left);
        EXPECT_GE(bar.right, screen.right);
    }
    EXPECT_LE(top.top, screen.top);
    EXPECT_GE(bottom.bottom, screen.bottom);
    ASSERT_GT(top.bottom, screen.top + 40) << "the top bar is still out";
    ASSERT_LT(bottom.top, screen.bottom - 40) << "the bottom bar is still out";

    // Whatever the picture under them, every point of both bars shows their own ink.
    const std::uint32_t ink = game.root().child(bars + ".bar_1").ownColor().rgb();
    const double middle = (screen.left + screen.right) / 2;
    for (const double x : {screen.left + 0.5, middle, screen.right - 0.5}) {
        EXPECT_EQ(colourAt(x, top.bottom - 0.5), ink) << "top bar's inner edge at x " << x;
        EXPECT_EQ(colourAt(x, bottom.top + 0.5), ink) << "bottom bar's inner edge at x " << x;
        EXPECT_EQ(colourAt(x, screen.bottom - 0.5), ink) << "bottom edge at x " << x;
    }
    EXPECT_EQ(colourAt(middle, screen.top + 0.5), ink) << "top edge";
    EXPECT_EQ(colourAt(screen.left + 0.5, bottom.top + 0.5), ink);

    const Rect plate = bounds("boxx");
    ASSERT_TRUE(game.root().child(bars + ".boxx").visible());
    EXPECT_GE(plate.top, bottom.top - 1) << "the line stands above the bar";
    EXPECT_LE(plate.bottom, screen.bottom) << "the line is cut off by the screen's edge";
}

constexpr PixelSize shapes[]{{1024, 768}, {1920, 1080}, {2400, 1080}, {1600, 1200}, {2960, 1440}};

std::vector<Framing> everyFraming() {
    std::vector<Framing> framings;
    for (const Scene scene : {Scene::Cutscene, Scene::Mission}) {
        for (const PixelSize& shape : shapes) framings.push_back({shape, scene});
    }
    return framings;
}

INSTANTIATE_TEST_SUITE_P(Story, Letterbox, testing::ValuesIn(everyFraming()), [](const auto& row) {
    const Framing& framing = row.param;
    return std::string(framing.scene == Scene::Cutscene ? "Cutscene" : "Mission") + "At" +
           std::to_string(framing.screen.width) + "x" + std::to_string(framing.screen.height);
});

}  // namespace
}  // namespace torvane
