/*
 * Plays the armory, the wardrobe and the gold screen by touch and checks what each purchase costs
 * and changes. A test sets the save record, opens a screen in the hub, taps paths inside it and
 * compares cash, levels and styles with exact sums. The save is read when a screen is opened, so a
 * changed purse or weapon is followed by a new opening. Where money runs short, the player must
 * land in the shop with the record untouched.
 */
#include <gmock/gmock.h>

#include "shell/screen.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

/// A player with cash, whom no achievement interrupts.
struct Outfitting : Test {
    // The title is opened first, and the record is changed after that. With every achievement
    // already earned, none can come up in the middle of a purchase.
    Outfitting() {
        game.openTitle();
        save.cash = 20000;
        save.tuto[armoryTutorial] = Tutorial::Done;
        for (bool& earned : save.ac) earned = true;
    }

    // newWeapon tells the armory which weapon to open on, so it has to be set before the screen
    // opens. The forty steps let the screen settle.
    void openArmoryOn(int weapon) {
        save.newWeapon = weapon;
        game.openInHub(MenuScreen::Armory);
        game.driver.step(40);
    }
    void tap(const std::string& path) { game.tap("submenuu.boxx." + path); }
    // Sends the bare touch, for tests that must act or look before the game has moved on.
    void tapQuickly(const std::string& path) { game.run("tap submenuu.boxx." + path); }
    double field(const std::string& path) { return game.number("submenuu.boxx." + path); }
    std::string text(const std::string& path) { return game.text("submenuu.boxx." + path + ".text"); }

    // Drags in eleven moves with a step after each, as a finger would. With by at -190 the heights
    // run 200, 181, 162 and so on down to 10. The sixty steps after the release let the list come
    // to rest.
    void drag(int by) {
        game.run("down 0 400 200");
        for (int step = 0; step <= 10; ++step) {
            game.run("move 0 400 " + std::to_string(200 + by * step / 10));
            game.driver.step();
        }
        game.driver.step(2);
        game.run("up 0");
        game.driver.step(60);
    }

    void expectSentToShop(MenuScreen from, Supply supply) {
        EXPECT_EQ(root.menuOn, MenuScreen::Shop);
        EXPECT_EQ(root.fromBuy, from);
        EXPECT_THAT(root.fromBuyTypee, AnyOf(supply, Supply::None))
            << "the shop clears it once it has read it";
    }

    // The game must be declared first: members are initialised in this order, and the two
    // references below are taken from it.
    DrivenGame game;
    GameRoot& root = game.root();
    SaveRecord& save = root.userVars;
};

TEST_F(Outfitting, TheTutorialAllowsOnlyTheFirstRiflesMagazine) {
    save.tuto[armoryTutorial] = Tutorial::NotShown;
    openArmoryOn(0);
    // During the tutorial the drag must leave the first rifle in place. The same drag at the end
    // of the test, once the upgrade is bought, moves on to weapon 8.
    drag(-190);
    EXPECT_EQ(field("aa.wpOn"), 7);
    EXPECT_EQ(text("statsBoxx.txxBoxx.txx_1_6"), "POWER [17/28]");

    tap("mc_2");
    // The first two buttons are dead in the tutorial, so the stade stays at 3 until the magazine's
    // button mc_3 is touched.
    tap("upgradeBoxx.mc_1");
    tap("upgradeBoxx.mc_7");
    EXPECT_EQ(field("aa.stade"), 3);
    tap("upgradeBoxx.mc_3");
    tap("mc_0");
    EXPECT_EQ(field("aa.stade"), 4) << "Back waits for the preview";
    game.driver.step(30);
    tap("specBoxx.mc_2");
    EXPECT_EQ(save.cash, 20000 - 1050);
    EXPECT_EQ(save.tuto[armoryTutorial], Tutorial::Begun);
    EXPECT_EQ(field("mc_0.aa.flashing"), 2);

    // The upgrade takes a little time to land; until then the level is unchanged and no animation
    // plays. Dragging on to the next weapon must then remove the animation.
    game.stepUntil([&] { return root.find("gunUpgradedAnim") != nullptr; }, 31);
    EXPECT_EQ(save.wp[7].level[Stat::Capacity], 2);
    drag(-190);
    EXPECT_EQ(field("aa.wpOn"), 8);
    EXPECT_EQ(root.find("gunUpgradedAnim"), nullptr);
}

TEST_F(Outfitting, AWeaponIsBoughtUpgradedAndPainted) {
    save.wp[11].state = Ownership::Unlocked;
    // Exactly the weapon, one upgrade and one style. The purse is empty at the end only if each
    // was paid for once and at its right price.
    save.cash = 10250 + 3075 + 8000;
    openArmoryOn(11);
    tap("mc_1");
    tap("confirmBoxx.mc_2");
    game.driver.step(40);
    EXPECT_EQ(save.wpSniper, 11);
    EXPECT_EQ(field("aa.wpOn"), 11) << "answering must not count as a drag";

    tap("mc_2");
    tap("upgradeBoxx.mc_6");
    EXPECT_EQ(field("aa.stade"), 3) << "its power is at its best";
    tap("upgradeBoxx.mc_4");
    tap("specBoxx.mc_2");
    game.driver.step(30);
    EXPECT_EQ(save.wp[11].level[Stat::Reload], 2);
    // One and a half times the 3075 paid for the first upgrade would be 4612.5, and the price is
    // rounded down.
    EXPECT_EQ(weaponTable(11).upgradePrice(3), 4612) << "the product lies just below the half";

    tap("mc_2");
    tap("upgradeBoxx.mc_7");
    tap("styleBoxx.mc_1");
    tap("styleBoxx.mc_3");
    EXPECT_EQ(save.wp[11].style, 14);
    EXPECT_EQ(save.cash, 0);

    // The styles wrap round: one step back from 0 gave 14, and one step on from 14 gives 0 again.
    // Going back to 0 is free, since the purse is already empty.
    tap("upgradeBoxx.mc_7");
    tap("styleBoxx.mc_2");
    tap("styleBoxx.mc_3");
    EXPECT_EQ(save.wp[11].style, 0);
    EXPECT_EQ(field("aa.stade"), 5);
}

TEST_F(Outfitting, EveryWeaponCanBeOpenedOnAndALockedOneOffersNothing) {
    for (int weapon = 1; weapon <= weaponCount; ++weapon) {
        openArmoryOn(weapon);
        EXPECT_EQ(field("aa.wpOn"), weapon);
        EXPECT_EQ(root.screen()->child("mc_1").visible(), save.wp[weapon].state != Ownership::Locked)
            << weapon;
    }
    // The screen still shows the last weapon of the loop, whose lock names the achievement that
    // opens it.
    EXPECT_THAT(text("lockPremium.txx_1_2"), HasSubstr("#10"));
    tapQuickly("lockPremium.bt");
    EXPECT_EQ(root.menuOn, MenuScreen::AchievementList);
    EXPECT_EQ(save.newWeapon, 17);
}

TEST_F(Outfitting, WithoutEnoughCashTheShopOpensAndNothingChanges) {
    save.wp[8].state = Ownership::Unlocked;
    // One short of 1050, the price of the first upgrade on weapon 7.
    save.cash = 1049;
    // A full copy, so that a change to any weapon shows, not only to the one being tapped.
    const auto weaponsBefore = save.wp;
    const std::pair<int, std::vector<std::string>> attempts[]{
        {8, {"mc_1", "confirmBoxx.mc_2"}},
        {7, {"mc_2", "upgradeBoxx.mc_6", "specBoxx.mc_2"}},
        {7, {"mc_2", "upgradeBoxx.mc_7", "styleBoxx.mc_2", "styleBoxx.mc_3"}}};
    for (const auto& [weapon, taps] : attempts) {
        openArmoryOn(weapon);
        for (const std::string& path : taps) tap(path);
        expectSentToShop(MenuScreen::Armory, Supply::Cash);
        EXPECT_EQ(save.cash, 1049);
        EXPECT_TRUE(save.wp == weaponsBefore);
    }
}

TEST_F(Outfitting, ASecondUpgradeDoesNotReplaceOneThatHasNotLanded) {
    openArmoryOn(7);
    game.run("set timersDropNb 9999");
    for (int purchase = 0; purchase < 2; ++purchase) {
        for (const char* path : {"mc_2", "upgradeBoxx.mc_6", "specBoxx.mc_2"}) tap(path);
    }
    root.timers.upgradesCheck(1);
    // Both purchases count. The second was priced as the next level, 1575 after 1050, and the
    // level rises from 1 to 3 instead of the second overwriting the first.
    EXPECT_EQ(save.wp[7].level[Stat::Power], 3);
    EXPECT_EQ(save.cash, 20000 - 1050 - 1575);
}

TEST_F(Outfitting, GoldFinishesOnlyAnUpgradeThatIsStillRunning) {
    // Sets the weapon for the gold screen and picks its record in one go, so that both surely mean
    // weapon 7.
    WeaponRecord& weapon = save.wp[root.fromGoldUsedWp = 7];
    weapon.upgradeWhat = Stat::Stability;
    // Just over what one ingot finishes, for all the seconds that the upgrade runs on meanwhile.
    const double twoIngots = 27000 + 60 * ticksPerSecond;
    weapon.upgradeTimer = twoIngots;
    save.gold = 1;
    game.openInHub(MenuScreen::FinishUpgrade);
    tap("mc_1");
    expectSentToShop(MenuScreen::FinishUpgrade, Supply::Gold);

    save.gold = 2;
    // Set again, because the upgrade ran on while the shop was being opened.
    weapon.upgradeTimer = twoIngots;
    game.openInHub(MenuScreen::FinishUpgrade);
    tap("mc_1");
    game.driver.step(30);
    EXPECT_EQ(std::pair(save.gold, weapon.level[Stat::Stability]), std::pair(0, 2));

    // Nothing is left to finish, so the screen gives way to the armory, and the level must not
    // rise a second time.
    game.openInHub(MenuScreen::FinishUpgrade);
    EXPECT_EQ(root.menuOn, MenuScreen::Armory);
    game.driver.step(40);
    EXPECT_EQ(weapon.level[Stat::Stability], 2);
}

TEST_F(Outfitting, AHatIsBoughtAndWornUnlessLockedOrTooDear) {
    save.hat[Member::Mirel].items[3] = Ownership::Unlocked;
    // One short of the hat's price of 3500.
    save.cash = 3499;
    game.openInHub(MenuScreen::Wardrobe);
    // Buying the second hat fails because it is locked, and the player stays in the wardrobe.
    // Another step on reaches hat 3, which is unlocked but too dear, and that leads to the shop.
    for (const char* path : {"panell_1.mc_3", "panell_2.mc_2", "panell_2.mc_5"}) tap(path);
    EXPECT_EQ(text("panell_2.lock_1.txx"), "35");
    for (const char* path : {"panell_2.mc_2", "panell_2.mc_5"}) tap(path);
    expectSentToShop(MenuScreen::Wardrobe, Supply::Cash);
    EXPECT_EQ(save.hat[Member::Mirel].worn, 1);

    save.cash = 3500;
    game.openInHub(MenuScreen::Wardrobe);
    // One step back from hat 1 comes to hat 3, so the row wraps round.
    for (const char* path : {"panell_1.mc_3", "panell_2.mc_1", "panell_2.mc_5"}) tap(path);
    game.driver.step(10);
    EXPECT_EQ(std::pair(save.cash, save.hat[Member::Mirel].worn), std::pair(0, 3));

    for (const char* path : {"panell_2.mc_1", "mc_0"}) tap(path);
    EXPECT_EQ(field("perso_3.boxx.hat"), 3) << "what was only tried on comes off";
}

TEST_F(Outfitting, TheMembersAreNamedInTheirOwnLetterCase) {
    game.openInHub(MenuScreen::Wardrobe);
    game.driver.step(2);
    EXPECT_EQ(text("panell_1.mc_1.txx.txx_1"), "Quillan\u00a0Vorlan") << "a name is never broken";
}

TEST_F(Outfitting, ARevealCutShortIsPaidForOnce) {
    for (const char* wayOut : {"key back", "tap submenuu.boxx.mc_9", "key menu"}) {
        save.cash = 5000;
        // Clothes and cash are reset for each way out, so that every pass makes the same first
        // purchase.
        save.clothes[Member::Vorlan] = {};
        save.clothes[Member::Vorlan].items[2] = Ownership::Unlocked;
        game.openInHub(MenuScreen::Wardrobe);
        // Saved before the purchase, so the 1500 found below must come from a save made
        // afterwards.
        root.saveGo();
        for (const char* path : {"panell_1.mc_1", "panell_2.mc_4"}) tap(path);
        // A bare touch, so that the way out follows while the reveal is still playing. Of 5000,
        // one payment of 3500 leaves 1500, whichever way the player leaves.
        tapQuickly("panell_2.mc_5");
        game.run(wayOut);
        game.driver.step(70);
        EXPECT_EQ(root.playedRecord().cash, 1500) << wayOut;
    }
}

}  // namespace
}  // namespace torvane
