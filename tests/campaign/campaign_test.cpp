/*
 * Plays the campaign through as one long test, with a Player who acts by touch. Each mission is
 * won in order and carryOn() clears what follows it, so every step builds on the save left by the
 * one before. Restarts along the way make that progress depend on what was stored.
 */
#include <gmock/gmock.h>

#include "campaign/player.h"

namespace torvane {
namespace {

using namespace testing;

void buyPaintAndHat(Player& player) {
    player.openArmoryOn(player.save().wpSniper);
    for (const char* button : {"mc_2", "upgradeBoxx.mc_7", "styleBoxx.mc_2", "styleBoxx.mc_3"})
        player.press(button);
    player.walkTo(MenuScreen::Wardrobe);
    for (const char* button : {"panell_1.mc_1", "panell_2.mc_2", "panell_2.mc_5"}) player.press(button);
    player.game().driver.step(120);
}

TEST(Campaign, IsPlayedFromAnEmptyFolderToTheTeaserByTouchesAlone) {
    Player player;
    player.carryOn();
    ASSERT_TRUE(player.save().hasWon(2));
    EXPECT_THAT(player.cutscenesSeen(), ElementsAre(1, 2, 3, 11));
    player.takeArmoryTutorial();

    for (int mission = 3; mission <= lastCampaignMission; ++mission) {
        if (mission == 19) player.walkTo(MenuScreen::Headquarters);  // Where the chase begins.
        player.win(mission);
        // Missions 4, 8, 12 and so on are each followed by a new run, ten minutes later.
        if (mission % 4 == 0) player.restart(600);
        player.carryOn();
    }

    player.tapPin(teaserPin);
    EXPECT_EQ(player.root().menuOn, MenuScreen::Teaser);
    player.carryOn();
    EXPECT_THAT(player.cutscenesSeen(), IsSupersetOf({4, 5, 6, 7, 8, 9, 10, 12, 13}));

    while (player.save().cash < 10'000) player.earnCash();
    buyPaintAndHat(player);
    player.restart();
    player.carryOn();
    // Fetched after the restart, because restart() destroys the game that an earlier reference
    // would point into.
    const SaveRecord& save = player.save();
    EXPECT_EQ(save.wp[save.wpSniper].style, 1);
    EXPECT_EQ(save.hat[Member::Vorlan].worn, 2);
}

}  // namespace
}  // namespace torvane
