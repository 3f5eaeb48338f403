/*
 * Plays the screens that follow a mission or an achievement: results, unlocked items, the
 * achievement popup and list, and the teaser. No mission is actually played; the fixture writes
 * the outcome into the game's root and opens the hub, and the screens take it from there. Tests
 * then let frames pass, press buttons or keys, and compare the live record with the one read back
 * from storage, which shows that a reward was saved as well as displayed.
 */
#include <gmock/gmock.h>

#include "hub/rewards/unlocks.h"
#include "shell/screen.h"
#include "shell/star_rules.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

struct RewardsGame : DrivenGame {
    // Missions 1 and 2 start as won with one star each. Tests that count on other stars set them
    // afterwards.
    explicit RewardsGame(const PlatformOptions& options = {}) : DrivenGame(options) {
        openTitle();
        save().lvl[1] = save().lvl[2] = 1;
    }

    SaveRecord& save() const { return root().userVars; }
    // Reads the storage anew at each call. If nothing has been saved, it gives a default record,
    // so a missing save shows up as missing cash or stars.
    SaveRecord stored() { return StoredRecord::load(platform.storage()).userVars.value_or(SaveRecord{}); }
    bool shows(MenuScreen screen) const { return root().shows(Place::Hub, screen); }
    void press(const std::string& button) { tap("submenuu.boxx." + button + ".bt"); }

    // Fills in what a finished mission leaves behind, marks the win as fresh and enters the hub.
    // All fields must be set before that step, as the results are worked out from them. The ten
    // frames reach the screen but not the end of its count.
    void win(int mission, int accuracy, double frames, int stageStars = 0) {
        root().lvl = mission;
        root().doneObjectives = 1;
        root().doneAccuracy = accuracy;
        root().doneTime = frames;
        root().specialStageStars = stageStars;
        root().fromWin = WinNews::Fresh;
        root().gotoSubMenu();
        driver.step(10);
    }

    // The button appears when the count is over; the further 40 frames let the screen settle
    // before a test presses anything.
    void waitForButtons() {
        stepUntil([&] { return root().screen()->child("mc_5").visible(); });
        driver.step(40);
    }

    // Also sets the screen to return to, which the tests of the ways out rely on.
    void announce(int achievement) {
        root().fromAchiv = achievement;
        root().fromAchivMenu = MenuScreen::Statistics;
        openInHub(MenuScreen::AchievementEarned);
    }
};

TEST(Results, AwardStarsAndCashByTheMissionsTargets) {
    // Each star pays 1000. In the first two rows, one point of accuracy less turns three stars and
    // 3000 cash into two stars and 2000. The rows numbered above 100 leave the mission after them
    // locked, and the one for 105 earns nothing at all.
    const struct {
        int mission, accuracy, frames, stageStars, stars, next;
    } wins[] = {
        {3, 100, 900, 0, 3, missionNewlyOpened}, {3, 99, 900, 0, 2, missionNewlyOpened},
        {8, 30, 1351, 0, 2, missionNewlyOpened}, {9, -5, 841, 0, 1, missionNewlyOpened},
        {20, 140, 90, 0, 3, missionNewlyOpened}, {110, 100, 90, 1, 3, missionLocked},
        {105, 100, 90, 0, 0, missionLocked},     {113, 0, 9000, 2, 2, missionLocked},
    };
    for (const auto& won : wins) {
        SCOPED_TRACE(won.mission);
        RewardsGame game;
        game.save().hintActivated = 3;
        game.win(won.mission, won.accuracy, won.frames, won.stageStars);
        game.waitForButtons();
        EXPECT_EQ(game.stored().cash, won.stars * cashPerStar);
        EXPECT_EQ(game.stored().lvl[won.mission], won.stars);
        EXPECT_EQ(game.stored().lvl[won.mission + 1], won.next);
        // Only three stars in mission 3 reset the hint to 0, which in this table is the first row
        // alone.
        EXPECT_EQ(game.stored().hintActivated, won.mission == 3 && won.stars == 3 ? 0 : 3);
    }
}

TEST(Results, PayOnceOnEveryWayOutAndKeepTheBestStars) {
    for (const std::string way : {"key back", "key menu", "background", "exit"}) {
        for (const bool counted : {false, true}) {
            SCOPED_TRACE(way + (counted ? " after the count" : " during the count"));
            RewardsGame game;
            // The mission already has three stars and this win is worth two: it pays 2000, yet the
            // stored stars must stay at three.
            game.save().lvl[3] = 3;
            game.win(3, 50, 600);
            if (counted) game.waitForButtons();
            if (way == "exit") {
                game.root().handle(AppEvent::Exit);
            } else {
                game.run(way);
            }
            game.driver.step(2);
            EXPECT_EQ(game.stored().cash, 2000);
            // Long enough for a count still running to finish and pay a second time, if leaving
            // had not settled it.
            game.driver.step(300);
            EXPECT_EQ(game.stored().cash, 2000);
            EXPECT_EQ(game.stored().lvl[3], 3);
        }
    }
}

TEST(Results, ARichPlayersWinIsReadBackAsWritten) {
    // Three stars add 3000. The first pair crosses a thousand million; in the second, the sum
    // would pass the largest count by 2000 and is held at that count.
    for (const auto& [before, after] :
         {std::pair(999'999'000, 1'000'002'000), std::pair(largestCount - 1000, largestCount)}) {
        RewardsGame game;
        game.save().cash = before;
        game.win(3, 100, 900);
        game.waitForButtons();
        EXPECT_EQ(game.save().cash, after) << before;
        EXPECT_EQ(game.stored().cash, after) << before;
    }
}

TEST(Results, ReplayNeedsStamina) {
    // Mission 20 is replayed by way of its cutscene and mission 3 goes straight to loading.
    // Without stamina the player stays in the hub and ends up in the shop.
    const std::tuple<int, int, Place> replays[] = {
        {3, 1, Place::Loading}, {20, 1, Place::Cutscene}, {3, 0, Place::Hub}};
    for (const auto& [mission, stamina, place] : replays) {
        RewardsGame game;
        game.win(mission, 100, 90);
        game.waitForButtons();
        game.save().stamina = stamina;
        game.save().staminaTimer = Timers::staminaTimerSt;
        game.run("tap submenuu.boxx.mc_4");
        EXPECT_EQ(game.root().gotoPlace, place);
        EXPECT_EQ(game.shows(MenuScreen::Shop), stamina == 0);  // By way of the map.
    }
}

TEST(Unlocks, ComeByItemNumberThenMemberAndTheStoryFollows) {
    RewardsGame game;
    // Five stars in all. The loop then unlocks everything these allow, so that the cards shown
    // later can only come from the four stars added by missions 3 and 4.
    game.save().lvl[1] = 3;
    game.save().lvl[2] = 2;
    while (unlockNextItem(game.save())) continue;
    game.save().lvl[3] = 1;
    game.win(4, 100, 90);
    game.waitForButtons();
    game.press("mc_5");

    for (const Ownership* item :
         {&game.save().wp[2].state, &game.save().clothes[1].items[2], &game.save().hat[2].items[2]}) {
        ASSERT_TRUE(game.shows(MenuScreen::Unlocks));
        EXPECT_EQ(*item, Ownership::Unlocked);
        // The hat must still be locked while the weapon and the clothes are shown: an item is
        // unlocked when its own card comes up, not all at once.
        EXPECT_EQ(game.save().hat[2].items[2] == Ownership::Locked, item != &game.save().hat[2].items[2]);
        game.run("key back");  // A reveal cannot be skipped.
        game.driver.step(135);
    }
    EXPECT_EQ(game.root().gotoPlace, Place::Cutscene);
    EXPECT_EQ(game.root().cutscene, 4);
}

/// The foot of the card is placed for the screen's shape: it must land in the bottom tenth of every screen,
/// below the item's name, and its bar must run on by itself.
TEST(Unlocks, TheCardsFootSaysWhereTheItemWaitsAtTheBottomOfEveryShape) {
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 800}, PixelSize{1920, 1080},
                                 PixelSize{2400, 1080}, PixelSize{2560, 1080}, PixelSize{3440, 1440}}) {
        RewardsGame game({.size = size});
        game.save().lvl[1] = game.save().lvl[2] = game.save().lvl[3] = 3;
        while (unlockNextItem(game.save())) continue;
        // With everything else unlocked, this leaves the weapon as the item the card has to show,
        // and so fixes the text expected at its foot.
        game.save().wp[2].state = Ownership::Locked;
        game.openInHub(MenuScreen::Unlocks);
        game.driver.step(60);
        ASSERT_TRUE(game.shows(MenuScreen::Unlocks));

        const Clip& card = game.root().screen()->child("boxx.txxBoxx");
        const Rect foot = card.child("foot").stageBounds();
        const Rect& screen = game.root().rd.visible;
        EXPECT_EQ(game.text("submenuu.boxx.boxx.txxBoxx.foot.txx_1_3.text"),
                  game.root().tx(Text::FindItUnderWeapons));
        EXPECT_GE(foot.top, card.child("txx_1_2").stageBounds().bottom) << size.width << "x" << size.height;
        EXPECT_LE(foot.bottom, screen.bottom);
        EXPECT_GT(foot.bottom, screen.bottom - screen.height() / 10);

        // Two readings 40 frames apart, with no input between them, show that the bar moves by
        // itself and has not yet filled.
        const double early = card.child("foot.bar").scaleX();
        game.driver.step(40);
        EXPECT_THAT(card.child("foot.bar").scaleX(), AllOf(Gt(early), Lt(1)));
    }
}

TEST(AchievementPopup, RestoresTheMusicOnEveryWayOut) {
    for (const std::string way : {"key back", "key menu", "mc_1", "mc_2"}) {
        for (const bool wasOff : {false, true}) {
            SCOPED_TRACE(way);
            PlatformOptions options;
            options.settings.social.enabled = wasOff;  // Share leads on with or without a network.
            RewardsGame game(options);
            // The popup silences the music for itself. It has to put back the earlier setting, so
            // a player who had turned the music off must not find it on again.
            game.root().noMuz = wasOff;
            game.announce(3);
            EXPECT_TRUE(game.root().noMuz);
            EXPECT_TRUE(game.save().ac[3]);
            if (way.starts_with("key")) {
                game.run(way);
            } else {
                // The buttons are pressed only after 170 frames, whereas the keys are tried at
                // once, while the popup is still arriving.
                game.driver.step(170);
                game.press(way);
            }
            game.driver.step(30);
            EXPECT_EQ(game.root().noMuz, wasOff);
            EXPECT_EQ(game.shows(MenuScreen::Statistics), way != "key menu");
        }
    }
}

TEST(AchievementPopup, LeadsToTheWeaponThatItUnlocks) {
    RewardsGame game;
    game.root().lvl = 3;
    while (unlockNextItem(game.save())) continue;
    game.announce(9);
    game.run("key back");
    game.driver.step(5);
    EXPECT_EQ(game.save().newWeapon, 16);
    game.stepUntil([&] { return game.shows(MenuScreen::Outside); });
    EXPECT_EQ(game.stored().wp[16].state, Ownership::Unlocked);
}

TEST(AchievementList, ShowsProgressScrollsToItsEndAndReturns) {
    RewardsGame game;
    game.save().st_headshots = 450;
    game.root().fromAchivList = MenuScreen::Statistics;
    game.openInHub(MenuScreen::AchievementList);
    // 450 headshots are shown as 300: progress stops at the target.
    EXPECT_THAT(game.text("submenuu.boxx.boxx.mc_1.txxBoxx.txx_1.text"), EndsWith("(300/300)"));
    EXPECT_THAT(game.text("submenuu.boxx.boxx.mc_19.txxBoxx.txx_1.text"), EndsWith("(0/35)"));

    // A quick drag of 200 units upwards, released one frame later. The 60 frames after it let the
    // list run on until it stops at its end, with the last row's foot at 440.
    for (const char* line : {"down 0 500 400", "step 2", "move 0 500 200", "step 1", "up 0", "step 60"}) {
        game.run(line);
    }
    const Rect lastRow = game.root().screen()->child("boxx.mc_20").stageBounds();
    EXPECT_NEAR(lastRow.bottom, 440, 1);

    game.press("mc_0");
    ASSERT_TRUE(game.shows(MenuScreen::Statistics));
    EXPECT_EQ(game.text("submenuu.boxx.mc_9.txxBoxx.txx_1_2.text"), "(2/9)");
}

TEST(Teaser, TypesEveryBlockAndLeadsBackToTheMap) {
    RewardsGame game;
    game.openInHub(MenuScreen::Teaser);
    // The stars appear last, so waiting for them means that the blocks before them have been
    // typed.
    game.stepUntil([&] { return game.root().screen()->child("starsBoxx").visible(); });
    game.driver.step(60);
    EXPECT_EQ(game.text("submenuu.boxx.txxBoxx.txx_1_5.text"),
              game.root().tx(Text::FirstTeaserLine + 7, LetterCase::Upper));
    game.press("mc_0");
    EXPECT_TRUE(game.shows(MenuScreen::WorldMap));
}

TEST(Teaser, LightsTheStarsByTheEndOfTheLastLineInEveryLanguage) {
    // Lines differ in length between languages, and so does the time to type them. The test
    // therefore follows the number of the line being written instead of counting frames: hidden at
    // 5, lit by 6.
    for (int language = 1; language <= languageCount; ++language) {
        SCOPED_TRACE(language);
        RewardsGame game;
        game.root().chooseLanguage(Language{language});
        game.openInHub(MenuScreen::Teaser);
        const Clip& stars = game.root().screen()->child("starsBoxx");
        game.stepUntil([&] { return game.number("submenuu.boxx.aa.txxWritingNb") == 5; });
        EXPECT_FALSE(stars.visible());
        game.stepUntil([&] { return game.number("submenuu.boxx.aa.txxWritingNb") == 6; });
        EXPECT_TRUE(stars.visible());
    }
}

}  // namespace
}  // namespace torvane
