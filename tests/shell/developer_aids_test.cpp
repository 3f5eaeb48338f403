// The developers' aids, which the setting `developerAids` turns on.

#include <gmock/gmock.h>

#include "shell/aids/page_bridge.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

PlatformOptions withAids(bool on) {
    PlatformOptions options;
    options.settings.developerAids = on;
    return options;
}

// The title is opened in the constructor, so a test that uses this starts after the boot.
struct Aids : DrivenGame {
    explicit Aids(bool on) : DrivenGame(withAids(on)) { openTitle(); }

    void holdTopLeftCorner(int ticks) {
        run("down 0 40 40");
        driver.step(ticks);
        run("up 0");
    }
    // The level is set first because gotoGameplay does not enter a mission that has no level.
    void enterMission() {
        root().lvl = 3;
        root().gotoGameplay();
        driver.step(2);
    }
};

TEST(DeveloperAids, StayOutOfPlayUnlessTheSettingTurnsThemOn) {
    for (const bool on : {false, true}) {
        Aids game(on);
        // These flags read 2 for on and 1 for off.
        EXPECT_EQ(game.number("testing"), on ? 2 : 1);
        EXPECT_EQ(game.root().find("FpsMc") != nullptr, on);

        // The limit is exact: 90 ticks leave the inspector hidden and the 91st shows it. The
        // release between the two holds ends the first one.
        game.holdTopLeftCorner(90);
        EXPECT_EQ(game.run("get TestToolMc.visible"), "false") << "a frame too soon";
        game.holdTopLeftCorner(91);
        EXPECT_EQ(game.run("get TestToolMc.visible"), on ? "true" : "false");

        game.enterMission();
        for (const char* label : {"tracePtTxx", "debugAutoFire"}) {
            // Both labels are found in the tree whatever the setting. What it changes is whether
            // they lie inside the visible part of the stage.
            const Rect bounds = game.driver.clip(label).stageBounds();
            EXPECT_EQ(game.root().rd.visible.intersects(bounds), on) << label << (on ? " on" : " off");
        }
    }
}

TEST(DeveloperAids, TheInspectorOpensToItsKeysTypedInOrderAndThenTheSpaceBarShowsAndHidesIt) {
    for (const bool on : {false, true}) {
        Aids game(on);
        // Sends the keys one by one, lets a single tick pass and tells whether the inspector is
        // then visible.
        const auto type = [&](std::string_view keys) {
            for (const char key : keys)
                game.run(std::string("key ") + (key == ' ' ? "space" : std::string(1, key)));
            game.driver.step();
            return game.run("get TestToolMc.visible") == "true";
        };
        EXPECT_FALSE(type(" SELMK"));
        EXPECT_FALSE(type("SELKMV")) << "a key out of order starts the sequence again";
        // The space bar has no effect until the whole sequence has been typed, and SELKMV did not
        // complete it.
        EXPECT_FALSE(type(" "));
        // The sequence alone opens the inspector. After that a space hides it and the next one
        // shows it again. With the setting off, all of these calls give false.
        EXPECT_EQ(type("SELMKV"), on);
        EXPECT_FALSE(type(" "));
        EXPECT_EQ(type(" "), on);
    }
}

TEST(DeveloperAids, TheInspectorStartsCleared) {
    Aids game(true);
    EXPECT_EQ(game.run("get TestToolMc.aa"),
              R"({"debugActivated":1,"debugStade":1,"pressedTimer":90,"turnedOn":2})");
    for (const char* field : {"txx_1", "txx_10", "txx", "txx_var", "txx_ck"})
        EXPECT_EQ(game.text(std::string("TestToolMc.") + field + ".text"), "") << field;
}

TEST(DeveloperAids, ABrokenFrameOfTheMissionLeavesItsStepInTheTraceLabel) {
    Aids game(true);
    game.enterMission();
    EXPECT_EQ(game.text("tracePtTxx.text"), "");
    // Nine guards make the loop run past the last one and throw. The label was empty before, so
    // what it holds afterwards was written during the failing frames, and it must still be right
    // after a second failure.
    game.root().mission.people.enemiesMax = 9;  // more guards than the level has
    EXPECT_ANY_THROW(game.driver.step());
    EXPECT_ANY_THROW(game.driver.step());
    EXPECT_EQ(game.text("tracePtTxx.text"), "Enemies / Anims") << "the last guard that there is";
}

TEST(DeveloperAids, TheFrameRateChoosesTheQualityAfterFiveSecondsWhenTheSettingIsAutomatic) {
    for (const int setting : {0, 2}) {
        DrivenGame game(withAids(true));
        game.root().st_qual = setting;
        game.root().quality = GameRoot::Quality::High;
        // Five seconds at 30 ticks each are 150 ticks. The quality is still High on the last of
        // them and is chosen on tick 151, and only when the setting is 0.
        game.driver.step(150);
        EXPECT_EQ(game.number("FpsMc.framerate"), 30);
        EXPECT_EQ(game.root().quality, GameRoot::Quality::High) << setting;
        game.driver.step(1);
        EXPECT_EQ(game.root().quality, setting == 0 ? GameRoot::Quality::Low : GameRoot::Quality::High);
    }
}

TEST(DeveloperAids, TheHostPageTellsTheRootWhoIsSignedIn) {
    // Stands in for the web page: it keeps the functions it is offered, so that the test can call
    // them as the page would, and notes the names of those called on it.
    struct Page final : HostPage {
        void offer(const std::string& name, std::function<void(const std::string&)> function) override {
            offered[name] = std::move(function);
        }
        void call(const std::string& name) override { called.push_back(name); }

        std::map<std::string, std::function<void(const std::string&)>> offered;
        std::vector<std::string> called;
    } page;
    RunState root;
    PageBridge bridge(root, &page);
    bridge.facebookConnect();
    EXPECT_THAT(page.called, ElementsAre("myFBcall"));
    ASSERT_TRUE(page.offered.contains("myPageCall"));

    // The word "Failed" leaves the player signed out, while another answer is taken as the user
    // name.
    page.offered["myPageCall"]("Failed");
    EXPECT_FALSE(root.fbConnected);
    page.offered["myPageCall"]("1002");
    EXPECT_TRUE(root.fbConnected);
    EXPECT_EQ(root.username, "1002");

    // Without a page the call must simply return, and the test passes if nothing crashes.
    PageBridge withoutPage(root, nullptr);
    withoutPage.facebookConnect();
}

}  // namespace
}  // namespace torvane
