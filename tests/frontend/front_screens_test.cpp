/*
 * Walks through the menus in front of the game as a player would, by buttons and the Back key.
 * FrontGame opens the title and supplies press(), which also checks that a button is in view, and
 * storeGame(), which leaves a save behind. The tests then follow where each control leads, and
 * what is stored, loaded or opened in the browser.
 */
#include <gmock/gmock.h>

#include "shell/screen.h"
#include "shell/screen_container.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

struct FrontGame : DrivenGame {
    explicit FrontGame(const PlatformOptions& options = {}) : DrivenGame(options) { openTitle(); }

    /// Taps a button of the open screen, which must lie wholly in view, or presses the Back key.
    void press(const std::string& control) {
        if (control == "back") {
            run("key back");
            driver.step(25);
            return;
        }
        const Rect area = root().screen()->child(control + ".bt").stageBounds();
        // A rectangle equals its overlap with the visible area only if no part of it sticks out.
        EXPECT_EQ(area.intersection(root().rd.visible), area) << control;
        tap(root().container()->name() + ".boxx." + control);
    }

    void storeGame(int cash) {
        root().userVars.cash = cash;
        root().saveGo();
        // Passes through the hub before opening the title again, so the menus are entered anew
        // with the saved game in place.
        root().gotoSubMenu();
        openTitle();
    }
};

struct OnEveryShape : TestWithParam<PixelSize>, FrontGame {
    // The test library sets the parameter before it builds the fixture, so the game can already be
    // created at that size here.
    OnEveryShape() : FrontGame({.size = GetParam()}) {}
};

TEST_P(OnEveryShape, EveryScreenAnswersTouchAndBack) {
    using enum MenuScreen;
    // The rows form one continuous walk, each starting on the screen where the last one ended. On
    // the title, Back leads to Quit, and on Quit it leads to the title again.
    const std::pair<const char*, MenuScreen> tour[]{
        {"mc_3", Credits},  {"mc_0", Title},    {"mc_3", Credits}, {"back", Title},    {"back", Quit},
        {"mc_2", Title},    {"back", Quit},     {"mc_0", Title},   {"back", Quit},     {"back", Title},
        {"mc_5", Options},  {"mc_6", Language}, {"mc_0", Options}, {"mc_6", Language}, {"back", Options},
        {"mc_6", Language}, {"mc_1", Options},  {"mc_7", Erase},   {"mc_2", Options},  {"mc_7", Erase},
        {"back", Options},  {"mc_0", Title},    {"mc_5", Options}, {"back", Title},    {"mc_5", Options},
        {"mc_7", Erase},    {"mc_1", Title},    {"mc_1", Connect}, {"mc_0", Title},    {"mc_1", Connect},
        {"back", Title},    {"back", Quit},
    };
    // The Erase screen opens only when there is a game to erase, so the tour needs one.
    storeGame(100);
    for (const auto& [control, expected] : tour) {
        const int from = static_cast<int>(root().menuOn);
        press(control);
        // A wrong turn stops the test, because every later row would start from the wrong screen.
        ASSERT_TRUE(root().shows(Place::MainMenu, expected)) << control << " on screen " << from;
    }
    // The tour has opened Quit several times and ends on it; none of that may close the game until
    // mc_1 confirms.
    EXPECT_FALSE(platform.device().exitRequested());
    press("mc_1");
    EXPECT_TRUE(platform.device().exitRequested());
    EXPECT_THAT(platform.log().errors(), IsEmpty());
}

// The width alone names each case, and the test library needs the names to be unique, so no two
// shapes may share a width.
INSTANTIATE_TEST_SUITE_P(Front, OnEveryShape,
                         Values(PixelSize{1024, 768}, PixelSize{800, 480}, PixelSize{1600, 720}),
                         [](const auto& shape) { return "Width" + std::to_string(shape.param.width); });

struct Front : Test, FrontGame {};

TEST_F(Front, CreditsEndByThemselves) {
    press("mc_3");
    // The credits must still be running after 600 ticks, then give way to the title without a
    // touch.
    driver.step(600);
    EXPECT_EQ(root().menuOn, MenuScreen::Credits);
    stepUntil([&] { return root().menuOn == MenuScreen::Title; });
}

TEST_F(Front, OptionsAreStoredAndShown) {
    // After opening the options, mc_1 is pressed once and leaves noMuz set, while mc_2 is pressed
    // twice and leaves noSfx clear. The last two presses open the languages and pick Russian.
    for (const char* control : {"mc_5", "mc_1", "mc_2", "mc_2", "mc_5", "mc_6", "mc_3"}) press(control);
    // Loaded from storage rather than read from the running game, so the test proves that the
    // choices were written.
    const StoredRecord stored = StoredRecord::load(platform.storage());
    EXPECT_TRUE(stored.noMuz);
    EXPECT_FALSE(stored.noSfx);
    EXPECT_EQ(stored.langue, Language::Russian);
    EXPECT_EQ(root().st_qual, 3);
    EXPECT_EQ(number("menuu.boxx.muzIcon.currentFrame"), 2);
    EXPECT_EQ(text("menuu.boxx.mc_6.aa.txx"), langueWhat(Language::Russian));

    press("mc_7");
    EXPECT_EQ(root().menuOn, MenuScreen::Options) << "there is no game to erase";
}

TEST_F(Front, OptionsReturnToTheHubScreenThatOpenedThem) {
    openInHub(MenuScreen::Options);
    root().fromOptions = MenuScreen::Armory;
    // The way leads through the language screen and back, so the room to return to must survive
    // that detour. It is cleared once used.
    for (const char* control : {"mc_6", "mc_2", "mc_0"}) press(control);
    EXPECT_TRUE(root().shows(Place::Hub, MenuScreen::Armory));
    EXPECT_EQ(root().fromOptions, MenuScreen::None);
}

TEST_F(Front, PlayLoadsTheStoredGame) {
    for (int mission = 1; mission <= 4; ++mission) root().userVars.lvl[mission] = 1;
    storeGame(1234);
    // With a stored game the button goes straight to the hub, without the question that a new game
    // asks first.
    press("mc_1");
    EXPECT_EQ(root().gotoPlace, Place::Hub);
    EXPECT_EQ(root().userVars.cash, 1234);
}

TEST_F(Front, ANewGameStartsWithTheOpeningCutscene) {
    // Both answers are tried in one game, so the second pass also shows that starting a new game
    // does not stop the title from offering another.
    for (const bool neverAsk : {false, true}) {
        openTitle();
        press("mc_1");
        press(neverAsk ? "boxx_1.mc_3" : "boxx_1.mc_2");
        EXPECT_EQ(root().gotoPlace, Place::Cutscene);
        EXPECT_EQ(root().cutscene, 1);
        EXPECT_EQ(root().userVars.facebookNeverAsk, neverAsk);
    }
}

TEST(FrontLinks, TheSocialPageOpensInTheBrowserUnlessItsAppTakesOver) {
    PlatformOptions options;
    options.settings.links = {.socialPageInApp = "app://page",
                              .socialPageInBrowser = "https://example.org/page"};
    FrontGame game(options);
    EXPECT_FALSE(game.root().screen()->child("mc_2").visible()) << "no web site is set";

    game.press("mc_6");
    // Going to the background two ticks after the press is the sign that the app took over. The
    // further 90 ticks show that the browser is not opened afterwards.
    for (const char* line : {"background", "step 2", "foreground", "step 90"}) game.run(line);
    EXPECT_THAT(game.platform.device().openedLinks(), ElementsAre("app://page"));

    game.press("mc_6");
    game.run("step 90");
    // This time the game stays in front, so the browser's link follows the app's. The list holds
    // the app link of the first press, then both links of the second.
    EXPECT_THAT(game.platform.device().openedLinks(), ElementsAre(_, _, "https://example.org/page"));
}

}  // namespace
}  // namespace torvane
