/*
 * Tests the window against a virtual X display, with xdotool working the pointer and keyboard.
 * Some tests build the window in this process and pump its events themselves; the others start the
 * whole game as a child and watch it through its exit status, its pixels and its journal. X input
 * arrives in its own time, so results are polled for instead of being read once.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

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
        // Xvfb writes its display number once it is ready, so this read both waits for the server
        // and tells which display to use. The variables must be set before a test opens a window.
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

    // Without -noreset the server would reset whenever its last client left, and each xdotool call
    // is a client that comes and goes.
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
        // Forgets the last tap, or the wait below would end at once with the old position.
        tapped.reset();
        xdotool("mousemove --window %1 " + pixel + " click 1");
        eventually([&] { return loop.runFrame(), tapped.has_value(); });
        return tapped;
    };

    // The window is half the stage's size, so pixel (100, 50) is stage point (200, 100).
    EXPECT_EQ(clickAt("100 50"), (Point{200, 100}));
    xdotool("windowmove %1 0 0 windowsize --sync %1 1000 480");
    // At 1000x480 the 800 wide stage keeps its scale and leaves a bar of 100 at each side, so
    // pixel 150 is stage x 50.
    EXPECT_EQ(clickAt("150 50"), (Point{50, 50}));
}

TEST_F(WindowTest, KeysAndTheRightButtonAreDeviceKeysAndTheTrigger) {
    Window window(PixelSize{800, 480});
    // The pointer is parked far from (750, 430), which shows that the trigger's touch does not
    // take its place from the pointer.
    xdotool("windowfocus --sync %1 mousemove --window %1 9 9");
    ASSERT_EQ(ChildProcess("xdotool key Escape F1 a space click 3").wait(), 0);

    const InputEvent pulled = TouchEvent{TouchEvent::Phase::Begin, 1, {750, 430}};
    const InputEvent released = TouchEvent{TouchEvent::Phase::End, 1, {750, 430}};
    // Space gives both a trigger pull and a typed character, with the character between press and
    // release. The right button gives the pull and release alone.
    const std::vector<InputEvent> expected{DeviceKey::Back, DeviceKey::Menu, TypedKey{'A'}, pulled,
                                           TypedKey{' '},   released,        pulled,        released};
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
    // The search waits for a visible window, so the signal cannot come before the game has opened
    // it.
    xdotool("mousemove --window %1 50 50 click 1");
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

/// The colour of a pixel of the game's window, as RRGGBB.
std::string pixelOfWindow(int x, int y) {
    ChildProcess grab(
        "import -window \"$(xdotool search --onlyvisible --name Torvane | head -1)\" -crop 1x1+" +
        std::to_string(x) + "+" + std::to_string(y) + " +repage -depth 8 -format '%[hex:p{0,0}]' info:-");
    const std::string colour = grab.readLine();
    grab.wait();
    return colour;
}

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// From the boot, by the clicks a new player makes: Play, not now, skip the opening, and mission 1 shows its
// pause button, which nothing before it has in that corner.
TEST_F(WindowTest, RealClicksLeadANewPlayerIntoMissionOne) {
    // An empty folder makes the player new. It is declared before the game so that it is destroyed
    // after it.
    const TemporaryFolder folder;
    ChildProcess game("'" + (assetFolder() / "torvane").string() + "' --size 800x480 --data-dir '" +
                      folder.path().string() + "'");
    const std::filesystem::path journal = folder.path() / "journal.log";
    const auto told = [&](const std::string& what) {
        return textOf(journal).find(what) != std::string::npos;
    };
    const auto clickUntil = [&](const std::string& where, const auto& done) {
        return eventually([&] {
            // Clicks again on each try, because a click that lands before the screen is ready is
            // lost. The pause gives the game time to react before the test.
            xdotool("mousemove --window %1 " + where + " click 1");
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            return done();
        });
    };
    const std::string titleCorner = "9E3962";

    ASSERT_TRUE(clickUntil("400 240", [&] { return pixelOfWindow(34, 28) == titleCorner; }));
    // The same corner is read for the opposite result: the first step waits for the title to
    // appear, this one for it to go.
    ASSERT_TRUE(clickUntil("660 355", [&] { return pixelOfWindow(34, 28) != titleCorner; }));
    ASSERT_TRUE(clickUntil("400 325", [&] { return told("Cutscene played (1)"); }));
    ASSERT_TRUE(clickUntil("720 24", [&] { return told("Cutscene skipped (1)"); }));
    // Only watches, without clicking, so that no stray click reaches the mission.
    EXPECT_TRUE(eventually([&] { return pixelOfWindow(20, 16) == "3B4E66"; })) << pixelOfWindow(20, 16);

    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

}  // namespace
}  // namespace torvane
