/*
 * Walks through the rooms of the hub and checks where each control leads, which prompts and
 * conversations come up, and what the player's progress changes. A test first sets the number of
 * missions won and the flags on the root, then opens a room, since the room picks its redirects,
 * people and buttons from them. Controls are addressed by their path in the open screen, and
 * menuOn or gotoPlace tells where a touch has led.
 */
#include <gmock/gmock.h>

#include <set>

#include "shell/screen.h"
#include "stage/drawing.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using enum MenuScreen;

class Base : public testing::Test, public DrivenGame {
protected:
    // A player past the first missions, with the armory tutorial done and all achievements earned,
    // so that rooms open without a redirect or an interruption.
    Base() {
        openTitle();
        for (int number = 1; number <= achievementCount; ++number) save().ac[number] = true;
        save().tuto[11] = Tutorial::Done;
        winUpTo(2);
    }

    SaveRecord& save() { return root().userVars; }
    // Marks missions as won and opens the next one, but takes nothing back: after winUpTo(5),
    // winUpTo(2) would reopen mission 3 and leave 4 and 5 won. The tests therefore go upwards.
    void winUpTo(int mission) {
        for (int won = 1; won <= mission; ++won) save().lvl[won] = 1;
        save().lvl[mission + 1] = missionOpen;
    }

    // Looks in the screen that is open at the time of the call, so a path names a different clip
    // after a walk to another room.
    template <class T = Clip>
    T& part(const std::string& path) {
        return root().screen()->child<T>(path);
    }
    void touch(const std::string& path) { run("tap submenuu.boxx." + path); }
    void walk(const std::string& path) { tap("submenuu.boxx." + path); }
    // Tests the clip's position, not its whole area; buttons that have been moved off the screen
    // are out of reach.
    bool inReach(const std::string& path) { return root().rd.visible.contains(part(path).position()); }
    bool talking() { return root().screen()->find("dialBoxx") != nullptr; }
};

TEST_F(Base, ButtonsAndCountersLeadWhereTheySay) {
    const std::tuple<MenuScreen, std::string, MenuScreen> ways[]{
        {Outside, "mc_1", Headquarters}, {Outside, "starsBoxx", Statistics},
        {Headquarters, "mc_1", Lounge},  {Headquarters, "mc_2", Transition},
        {Headquarters, "mc_3", Outside}, {Headquarters, "mc_9", Options},
        {Lounge, "mc_1", Loadout},       {Lounge, "mc_2", Headquarters},
        {Lounge, "mc_3", Shop},          {Lounge, "mc_5", AchievementList},
        {Lounge, "mc_6", MoreGames},     {Loadout, "mc_1", Armory},
        {Loadout, "mc_2", Lounge},       {Loadout, "mc_3", Wardrobe},
        {Loadout, "staminaBoxx", Shop},
    };
    for (const auto& [room, control, target] : ways) {
        openInHub(room);
        touch(control);
        EXPECT_EQ(root().menuOn, target) << control << " of " << static_cast<int>(room);
    }
    // Three ways in the table lead to the shop or the options, and each leaves its mark on the
    // root. The stamina counter comes last, so its Loadout has replaced the Lounge that the shop
    // button left there.
    EXPECT_EQ(root().fromBuy, Loadout);
    EXPECT_EQ(root().fromOptions, Headquarters);
    EXPECT_EQ(root().fromStars, Outside);
}

TEST_F(Base, SendsANewPlayerToTheFirstMissions) {
    save().lvl[2] = missionOpen;
    openInHub(Outside);
    EXPECT_EQ(root().gotoPlace, Place::Loading);
    EXPECT_EQ(root().lvl, 2);

    // Mission 2 is still open too, so this also shows that the first mission goes before it, and
    // that it begins with a cutscene.
    save().lvl[1] = missionOpen;
    openInHub(Outside);
    EXPECT_EQ(root().gotoPlace, Place::Cutscene);
    EXPECT_EQ(root().lvl, 1);
}

TEST_F(Base, AWantedHintLeadsToTheShopAndFromThereToTheBrief) {
    root().lvl = 7;
    // Opening the hub is enough to use the wish; no button is touched. The shop has to remember
    // both the map, where it leads back to, and the mission whose brief was left.
    root().fromAskForMirel = true;
    openInHub(Outside);
    EXPECT_EQ(root().menuOn, Shop);
    EXPECT_EQ(root().fromBuy, WorldMap);
    EXPECT_EQ(root().fromMissionBrief, 7);
}

TEST_F(Base, TheTutorialLeavesOnlyTheWayToTheArmory) {
    save().tuto[11] = Tutorial::NotShown;
    openInHub(Headquarters);
    // This button must be dead: the first pass of the loop still expects the headquarters.
    walk("mc_2");
    for (const MenuScreen room : {Headquarters, Lounge}) {
        ASSERT_EQ(root().menuOn, room);
        EXPECT_TRUE(part<Button>("mc_1").aa.flashing);
        walk("mc_1");
    }
    // In the last room the way to the wardrobe is closed as well.
    walk("mc_3");
    EXPECT_EQ(root().menuOn, Loadout);
}

TEST_F(Base, NewItemsLeadStraightToTheBackRoom) {
    root().fromStuffUnlocked = true;
    save().newSwag = 1;
    openInHub(Outside);
    // With new items, one touch passes over the headquarters and the lounge. The wardrobe's button
    // flashes there, not the armory's.
    walk("mc_1");
    ASSERT_EQ(root().menuOn, Loadout);
    EXPECT_FALSE(part<Button>("mc_1").aa.flashing);
    EXPECT_TRUE(part<Button>("mc_3").aa.flashing);
}

TEST_F(Base, OffersThePromptThatIsDueAfterAWin) {
    // The cases share one game and run in this order. The last two are alike on purpose: the like
    // prompt comes once, and the next time the way is clear.
    const std::tuple<int, int, int, MenuScreen> cases[]{
        // Missions won, rateGame, missions this sitting
        {4, 0, 1, Headquarters}, {4, 0, 2, Connect},     {5, 0, 2, Rating},        {7, 1, 1, Headquarters},
        {10, 2, 1, Rating},      {10, 3, 1, LikePrompt}, {10, 3, 1, Headquarters},
    };
    for (const auto& [won, rateGame, sitting, prompt] : cases) {
        // The room is opened before the case is set up, so the prompt is decided by the touch on
        // the door.
        openInHub(Outside);
        winUpTo(won);
        save().rateGame = rateGame;
        root().sessionMissionCompleted = sitting;
        root().fromWin = WinNews::Shown;
        walk("mc_1");
        EXPECT_EQ(root().menuOn, prompt) << won << " won, rated " << rateGame;
    }
}

TEST_F(Base, TheConnectScreenReturnsToTheRoomThatOpenedIt) {
    // Meets the conditions for the connect prompt: no rating yet and two missions in this sitting.
    // With four missions won it stays; with five the rating prompt comes over it.
    const auto askInHeadquarters = [&](int won) {
        openInHub(Outside);
        winUpTo(won);
        save().rateGame = 0;
        root().sessionMissionCompleted = 2;
        root().fromWin = WinNews::Shown;
        walk("mc_1");
    };
    askInHeadquarters(4);
    walk("boxx_1.mc_2");
    EXPECT_EQ(root().menuOn, Headquarters) << "not now";

    // The prompt left by Back, or covered at once by the rating prompt, must not send the map's visit there.
    for (const auto& [won, back] : {std::pair{4, true}, {5, false}}) {
        askInHeadquarters(won);
        if (back) walk("mc_0");
        openInHub(WorldMap);
        walk("mc_1");
        ASSERT_EQ(root().menuOn, Connect);
        walk("boxx_1.mc_2");
        EXPECT_EQ(root().menuOn, WorldMap) << "after " << won << " missions";
    }
}

TEST_F(Base, EveryConversationPlaysOutAndGivesTheRoomBack) {
    std::set<std::string> heard;
    // Vorlan must be in the room for a talk. Five wins find him in the lounge, twelve in the
    // loadout room.
    for (const auto& [room, won] : {std::pair{Headquarters, 5}, {Lounge, 5}, {Loadout, 12}}) {
        winUpTo(won);
        openInHub(room);
        // Ten talks a room are enough to go through all the conversations there. The set keeps
        // each symbol once, so thirty talks come down to seven.
        for (int talk = 0; talk < 10; ++talk) {
            walk("mc_4");
            heard.insert(part("dialBoxx").symbol());
            EXPECT_NE(root().dialOn, 0);
            // The buttons are out of the way while he talks and must be back when the conversation
            // clip is gone.
            EXPECT_FALSE(inReach("mc_4") || inReach("cashBoxx"));
            stepUntil([&] { return !talking(); });
            EXPECT_TRUE(inReach("mc_4") && inReach("cashBoxx"));
            EXPECT_FALSE(part("boxx.bram.head.mouth").visible());
        }
    }
    EXPECT_EQ(heard.size(), 7);
}

TEST_F(Base, AConversationCutShortRestoresTheMusicAndTheSubtitle) {
    openInHub(Lounge);
    walk("mc_4");
    EXPECT_EQ(root().st_volumMuz, 0.35);
    // Leaving in mid-sentence skips the conversation's own ending, so the volume and the subtitle
    // have to be put back on the way out.
    run("key back");
    driver.step(2);
    EXPECT_EQ(root().menuOn, Headquarters);
    EXPECT_EQ(root().st_volumMuz, 1);
    EXPECT_EQ(root().dialOn, 0);
}

TEST_F(Base, TheBlastDrivesThePlayerIntoTheChase) {
    winUpTo(18);
    openInHub(Headquarters);
    for (const MenuScreen room : {Headquarters, Lounge}) {
        ASSERT_EQ(root().menuOn, room);
        // The button arrives only after a while, so the test waits for it. The other ways out must
        // stay out of reach, which leaves the path to mission 19.
        stepUntil([&] { return inReach("mc_1"); });
        EXPECT_FALSE(inReach("mc_2") || inReach("mc_9"));
        walk("mc_1");
    }
    EXPECT_EQ(root().gotoPlace, Place::Loading);
    EXPECT_EQ(root().lvl, 19);
}

TEST_F(Base, VorlanIsInOneRoomAtATimeInTheChosenOutfit) {
    save().clothes[Member::Vorlan].worn = 4;
    // He is in the lounge at 10 wins, in the loadout room at 11 and in the lounge again at 20. His
    // button follows him, and the outfit is set in both rooms, even where he is hidden.
    for (const auto& [won, home] : {std::pair{10, Lounge}, {11, Loadout}, {20, Lounge}}) {
        winUpTo(won);
        for (const MenuScreen room : {Lounge, Loadout}) {
            openInHub(room);
            EXPECT_EQ(part("boxx.vorlan").visible(), room == home) << won;
            EXPECT_EQ(inReach("mc_4"), room == home) << won;
            EXPECT_EQ(part("boxx.vorlan.torso").currentFrame(), 4);
        }
    }
    EXPECT_TRUE(part("boxx.blastAnim").visible());
}

TEST_F(Base, TheTelevisionShowsEachPanelInTurn) {
    // The picture is three panels of 102 side by side. It must be there before the lounge opens.
    root().picMoreGames = std::make_shared<Image>(Image{306, 1, std::vector<std::uint32_t>(306)});
    openInHub(Lounge);
    std::set<double> shown;
    for (int panel = 0; panel < 4; ++panel, driver.step(91))
        shown.insert(part("boxx.crossPromo.picBox.boxx").x());
    // Four looks, 91 steps apart, find three places, so the fourth is back at an earlier panel. A
    // std::set is sorted, hence the order from -204 to 0.
    EXPECT_THAT(shown, testing::ElementsAre(-204, -102, 0));
}

TEST_F(Base, TheCashCounterCountsToTheExactSum) {
    openInHub(Outside);
    // Once up and once down. After three steps the counter must still be on its way, and after
    // forty more it must show the exact sum, without overshooting or stopping short.
    for (const int cash : {24350, 17}) {
        save().cash = cash;
        driver.step(3);
        EXPECT_NE(text("submenuu.boxx.cashBoxx.txx.text"), std::to_string(cash));
        driver.step(40);
        EXPECT_EQ(text("submenuu.boxx.cashBoxx.txx.text"), std::to_string(cash));
    }
}

}  // namespace
}  // namespace torvane
