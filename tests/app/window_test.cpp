#include <gmock/gmock.h>

#include <csignal>

#include "app/window_loop.h"
#include "support/child_process.h"
#include "support/driven_game.h"
#include "support/eventually.h"

namespace torvane {
namespace {

using namespace testing;

/// A real X display of the test's own, worked by a real pointer and keyboard.
struct WindowTest : Test {
    void SetUp() override {
        const std::string number = display.readLine();
        ASSERT_NE(number, "") << display.errors();
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// The commands find the game's window as %1.
    static void xdotool(const std::string& commands) {
        ChildProcess tool("xdotool search --sync --onlyvisible --name Torvane " + commands);
        ASSERT_EQ(tool.wait(), 0) << tool.errors();
    }

    ChildProcess display{"Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset"};
};

TEST_F(WindowTest, ARealClickReachesTheStageThroughTheLetterbox) {
    DrivenGame driven({.size = PixelSize{400, 240}});
    std::optional<Point> tapped;
    driven.game.stage().root().listen(PointerAction::Up,
                                      [&](const PointerEvent& event) { tapped = event.position; });
    Window window(driven.platform.device().pixelSize());
    WindowLoop loop(driven.game, window);
    const auto clickAt = [&](const std::string& pixel) {
        tapped.reset();
        xdotool("mousemove --window %1 " + pixel + " click 1");
        eventually([&] { return loop.runFrame(), tapped.has_value(); });
        return tapped;
    };

    EXPECT_EQ(clickAt("100 50"), (Point{200, 100}));
    xdotool("windowmove %1 0 0 windowsize --sync %1 1000 480");
    EXPECT_EQ(clickAt("150 50"), (Point{50, 50}));
}

TEST_F(WindowTest, KeysAndTheRightButtonAreDeviceKeysAndTheTrigger) {
    Window window(PixelSize{800, 480});
    xdotool("windowfocus --sync %1 mousemove --window %1 9 9");
    ASSERT_EQ(ChildProcess("xdotool key Escape F1 a space click 3").wait(), 0);

    const InputEvent pulled = TouchEvent{TouchEvent::Phase::Begin, 1, {750, 430}};
    const InputEvent released = TouchEvent{TouchEvent::Phase::End, 1, {750, 430}};
    const std::vector<InputEvent> expected{DeviceKey::Back, DeviceKey::Menu, pulled,
                                           released,        pulled,          released};
    std::vector<InputEvent> heard;
    eventually([&] {
        window.pumpEvents();
        std::ranges::copy(window.touchScreen().takeForTick(), std::back_inserter(heard));
        return heard.size() >= expected.size();
    });
    EXPECT_EQ(heard, expected);
}

TEST_F(WindowTest, TheGameOpensItsWindowAndASignalIsANormalExit) {
    const TemporaryFolder folder;
    ChildProcess game("'" + (assetFolder() / "torvane").string() + "' --data-dir '" + folder.path().string() +
                      "'");
    xdotool("mousemove --window %1 50 50 click 1");
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

}  // namespace
}  // namespace torvane
