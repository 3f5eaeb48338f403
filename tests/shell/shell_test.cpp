/*
 * Runs the game without a screen and checks the frame around the missions: boot, menus, loading,
 * sound, inspector and texts. Most tests steer it with text commands or direct calls, step it by
 * ticks and then read its state. The Shell fixture compares the number of logged errors at the end
 * of a test with the number it announced, so an unforeseen error fails a test whose own checks
 * pass. The last tests call text, screen and progression code directly, without a game.
 */
#include <gmock/gmock.h>

#include "shell/aids/property_inspector.h"
#include "shell/progression.h"
#include "shell/screen.h"
#include "shell/sound/sound_controller.h"
#include "shell/text/unicode.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

struct Shell : Test, DrivenGame {
    // Runs after the body of the test, so a test that provokes errors can set the number on its
    // last line.
    void TearDown() override { EXPECT_THAT(platform.log().errors(), SizeIs(expectedErrors)); }

    std::size_t expectedErrors = 0;
};

TEST_F(Shell, TheBootRunsToTheTitleByItself) {
    stepUntil([&] { return root().shows(Place::MainMenu, MenuScreen::Title); }, 300);
    EXPECT_GT(game.stage().ticks(), 167 + 120);
    EXPECT_EQ(run("sounds"), "[2,258]");
    // The music of the title starts one tick after the title is reached.
    driver.step();
    EXPECT_EQ(platform.mixer().playing().track, 1);
}

TEST_F(Shell, TwoTapsSkipTheBootAndKeysDoNothingInIt) {
    // The keys come first and must not use up either of the two taps that the boot needs.
    for (const char* line : {"step 40", "key back", "key menu", "tap 400 240", "tap 400 240", "step 2"})
        run(line);
    EXPECT_TRUE(root().shows(Place::MainMenu, MenuScreen::Title));
}

TEST_F(Shell, ATapOnTheSplashGoesOnAtOnceFromItsFirstFrame) {
    // Before the root has reached its wait, before the splash shows, and while it shows.
    for (const int tick : {2, 20, 100}) {
        DrivenGame booting;
        booting.driver.step(tick);
        booting.run("tap 400 240");
        booting.stepUntil([&] { return booting.root().currentFrame() == 19; }, 20);
        // A tap on tick 2 may take until tick 19, while one on tick 20 must be answered by tick 23
        // and one on tick 100 by tick 103.
        EXPECT_LE(booting.game.stage().ticks(), std::max(tick + 3, 19)) << "tapped on tick " << tick;
    }
}

TEST_F(Shell, AKeyThatComesBeforeAScreenIsReadyIsIgnored) {
    openTitle();
    // The back key comes before any tick has passed since the change. If it counted, the game
    // would leave the options again.
    for (const char* line : {"call changeMenu 3", "key back", "step 10"}) run(line);
    EXPECT_EQ(root().menuOn, MenuScreen::Options);
}

TEST_F(Shell, AChangeOfScreenLeavesNoBlankFrame) {
    openTitle();
    // The point is worked out while the title still stands, as its button is gone after the
    // change.
    const Point onPlayButton = driver.clip("menuu.boxx.mc_1").stageBounds().centre();
    const Color before = game.stage().colorAt(onPlayButton);
    root().changeMenu(MenuScreen::Credits);
    driver.step();
    // The old screen stays in view for the tick in which the new one is prepared, and the second
    // step swaps them.
    EXPECT_EQ(game.stage().colorAt(onPlayButton), before);
    driver.step();
    EXPECT_TRUE(root().screen()->visible());
    EXPECT_NE(game.stage().colorAt(onPlayButton), before);
}

TEST_F(Shell, LoadingLastsFourSecondsAndARetrySilencesIt) {
    openTitle();
    root().fromReloadGameplay = true;
    root().gotoLoadingGameplay();
    EXPECT_EQ(platform.mixer().playing().track, 0);
    // The level is set after loading has begun, because it is needed only when loading ends.
    root().lvl = 3;
    // Four seconds at 30 ticks each are 120 ticks, and the mission starts on the one after.
    driver.step(120);
    EXPECT_EQ(root().gotoPlace, Place::Loading);
    driver.step();
    EXPECT_EQ(root().gotoPlace, Place::Mission);
}

TEST_F(Shell, AMissionWithoutALevelIsNeverEntered) {
    openTitle();
    for (const int mission : {0, 20, 116}) {
        root().lvl = mission;
        EXPECT_NO_THROW(root().gotoGameplay()) << mission;
        EXPECT_TRUE(root().shows(Place::MainMenu, MenuScreen::Title)) << mission;
    }
    // The last impossible mission, 116, is still set, so loading has nowhere to go and must stay
    // where it is.
    root().gotoLoadingGameplay();
    driver.step(200);
    EXPECT_EQ(root().gotoPlace, Place::Loading);
    // Four in all, although loading runs for 80 ticks beyond its four seconds: the refusal must
    // not be logged again on each tick.
    expectedErrors = 4;
}

TEST_F(Shell, ABlockedButtonOnlyMakesItsSound) {
    openTitle();
    root().changeMenu(MenuScreen::Options);
    // The first "sounds" takes away what was played before, so the next answer holds the sound of
    // the tap alone.
    for (const char* line : {"step 30", "sounds", "tap menuu.boxx.mc_7"}) run(line);
    EXPECT_EQ(number("menuu.boxx.mc_7.aa.blocked"), 2);
    EXPECT_EQ(run("sounds"), "[110]");
    EXPECT_EQ(root().menuOn, MenuScreen::Options);
}

TEST_F(Shell, VolumesFollowTheSwitchesDuckingAndTheBackground) {
    openTitle();
    // Each row builds on those above it. Music is the second volume and effects the third, so the
    // effects stay at 0 from the second row on. The foreground brings back the 0.35 from before
    // the background, and loading lifts the music to 1.
    const std::pair<const char*, Volumes> steps[]{{"set st_volumMuz 0.35", {1, 0.35, 1}},
                                                  {"set noSfx 2", {1, 0.35, 0}},
                                                  {"background", {0, 0, 0}},
                                                  {"foreground", {1, 0.35, 0}},
                                                  {"call gotoLoadingGameplay", {1, 1, 0}},
                                                  {"set noMuz 2", {1, 0, 0}}};
    for (const auto& [line, volumes] : steps) {
        run(line);
        driver.step();
        EXPECT_EQ(platform.mixer().volumes(), volumes) << line;
    }
}

TEST_F(Shell, TheTruckShakesInStepWithItsLoop) {
    openTitle();
    root().ambiantSfx(Ambience::FrontRooms);
    const auto waitForBigBump = [&] {
        // Cleared first, or the 10 left by the last bump would end the wait at once.
        root().truckShake = 0;
        stepUntil([&] { return root().truckShake == 10; });
        return game.stage().ticks();
    };
    const auto first = waitForBigBump();
    // Asking for the ambience that is already playing must not start its loop again, or the
    // distance between the two bumps would not be 458 ticks.
    root().ambiantSfx(Ambience::FrontRooms);
    root().music = Music::Win;
    EXPECT_EQ(waitForBigBump() - first, 458);
    EXPECT_EQ(platform.mixer().playing().ambient, 2) << "back after the new track has cut it";
}

TEST_F(Shell, AMissingTextShowsAMarkerAndIsLogged) {
    EXPECT_EQ(run("tx 22 2 1"), R"("PLAY")");
    // The marker carries the number of the missing text, 306, so that it can be found from the
    // screen.
    EXPECT_EQ(run("tx 306 1 1"), R"("[?1:306]")");
    expectedErrors = 1;
}

TEST_F(Shell, TheInspectorStaysShutUntilItIsTurnedOn) {
    openTitle();
    const auto holdCorner = [&] {
        for (const char* line : {"down 0 40 40", "step 100", "up 0"}) run(line);
    };
    holdCorner();
    EXPECT_EQ(run("get TestToolMc.visible"), "false");

    root().child<PropertyInspector>("TestToolMc").turnOn();
    holdCorner();
    // The fields name the object, the member in it and the new value, and the button then makes
    // the inspector show 250.
    for (const char* line : {R"(set TestToolMc.txx_1.text "userVars")", R"(set TestToolMc.txx_2.text "cash")",
                             R"(set TestToolMc.txx_var.text "250")", "tap TestToolMc.bt_2"})
        run(line);
    EXPECT_EQ(text("TestToolMc.txx.text"), "250");
}

TEST(TextTable, ReadsAnyLineEndAndFallsBackToEnglish) {
    // The three rows after the header end in a lone \r, a lone \n and \r\n. Text 2 has an empty
    // German cell and no French one, and both give the English text.
    const TextTable table("header\r\ntitle\r1;;;;one;eins\n2;;;;two;\r\n");
    EXPECT_EQ(table.find(Section::General, 1, Language::German), "eins");
    EXPECT_EQ(table.find(Section::General, 2, Language::German), "two");
    EXPECT_EQ(table.find(Section::General, 2, Language::French), "two");
    EXPECT_FALSE(table.find(Section::General, 3, Language::English));
}

TEST(Texts, AreCasedAndCutByCharacter) {
    // The German letter becomes two, the dotless Turkish i becomes a plain I, and the invalid byte
    // becomes the replacement character.
    EXPECT_EQ(toUpper("Größe ışık тест\xff"), "GRÖSSE IŞIK ТЕСТ\ufffd");
    EXPECT_EQ(specCut("Перезарядка"), "Перезарядка");
    // Eleven characters fit, as the line above shows. This word has twelve, so eleven are kept and
    // a full stop marks the cut.
    EXPECT_EQ(specCut("Устойчивость"), "Устойчивост.");
    // 117,270 ticks at 30 a second are 3,909 seconds: one hour, five minutes and nine seconds. The
    // short form drops the hour.
    EXPECT_EQ(timerSeqGo(117'270), "01:05:09");
    EXPECT_EQ(timerSeqGo(117'270, ClockFormat::Minutes), "05:09");
}

TEST(ScreenFit, CoversWideAndTallDevices) {
    // The stage is 800 x 480. At a scale of 1080 / 480 = 2.25 the device shows 853.33 units
    // across, so 26.67 are added on each side. To cover that width the background grows to 512
    // high and starts 16 higher.
    const ScreenFit wide({1920, 1080});
    EXPECT_THAT((std::vector{wide.adjustX, wide.adjustY, wide.bgHeight, wide.bgY}),
                Pointwise(DoubleNear(0.01), {26.67, 0.0, 512.0, -16.0}));
    EXPECT_FALSE(wide.ration43On);
    // Here the width decides: 1024 / 800 = 1.28 gives 600 units of height, 60 more above and
    // below, and a background 1000 wide that starts at -100.
    const ScreenFit tall({1024, 768});
    EXPECT_THAT((std::vector{tall.adjustX, tall.adjustY, tall.bgWidth, tall.bgX}),
                Pointwise(DoubleNear(0.01), {0, 60, 1000, -100}));
    EXPECT_TRUE(tall.ration43On);
}

TEST(Progression, EverythingBoughtEarnsTheBasesAchievementsInOrder) {
    SaveRecord save;
    EXPECT_FALSE(dueAchievement(save, 0)) << "the prize weapons come upgraded, and do not count";

    for (const int mission : allMissions()) save.lvl[mission] = 3;
    for (int weapon = 1; weapon <= weaponCount; ++weapon) {
        save.wp[weapon].state = Ownership::Owned;
        save.wp[weapon].style = 1;
        for (const Stat stat : upgradableStats(weapon))
            save.wp[weapon].level[stat] = weaponTable(weapon).lastLevel(stat);
    }
    for (const Member member : allMembers) {
        for (const Garment garment : allGarments)
            save.outfit(member, garment) = {2, decltype(OutfitRecord::items){Ownership::Owned}};
    }
    // Compared as a pair so that a failure prints both numbers. All that can be bought has been,
    // so they must agree.
    EXPECT_EQ(std::pair(myUpgradesTot(save), totUpgrades()), std::pair(152, 152));

    // Each achievement found is marked as earned before the next is asked for, otherwise the same
    // one would be due for ever. emplace_back returns the number it has just added, which serves
    // as the index.
    std::vector<int> earned;
    while (const auto due = dueAchievement(save, starTotal(save))) save.ac[earned.emplace_back(*due)] = true;
    EXPECT_THAT(earned, ElementsAre(6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20));
}

}  // namespace
}  // namespace torvane
