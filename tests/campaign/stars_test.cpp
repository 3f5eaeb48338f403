// Three stars in every level, each played to the end by the marksman, earn what the game promises for them.

#include <gmock/gmock.h>

#include "shell/screen.h"
#include "support/mission_game.h"

namespace torvane {
namespace {

constexpr int mostAttempts = 8;

/// The weapon that earns three stars, fully upgraded: the last that stars unlock, except in the two
/// missions that are played before the armory opens.
int bestWeaponFor(int mission) {
    if (mission <= 2) return 11;
    return lvlWp(mission) == WeaponClass::Assault ? 5 : 15;
}

struct Sharpshooter : MissionGame {
    void playToTheEnd(int mission) {
        equipFullyUpgraded(bestWeaponFor(mission));
        start(mission);
        Marksman(driver, planOf(mission)).play();
        stepUntil([&] { return root().gotoPlace != Place::Mission || failed(); }, 30 * ticksPerSecond);
        if (failed()) return;
        settleInTheBase();
    }

    /// Mission 20 is the final shot, hit at once; the end of the campaign pays its results.
    void playTheFinale() {
        root().gotoCutscene(10);
        settleInTheBase();
    }

    /// Presses on through the results and whatever they reveal, until a room of the base is quiet or the
    /// story leads into a mission.
    void settleInTheBase() {
        for (int turn = 0; turn < 1000; ++turn) {
            driver.step(10);
            if (root().gotoPlace == Place::Loading || root().gotoPlace == Place::Mission) return;
            if (root().gotoPlace == Place::Cutscene) getThroughCutscene();
            if (root().gotoPlace != Place::Hub || !root().screen() || !root().screen()->visible()) continue;
            switch (root().menuOn) {
                case MenuScreen::Results: pressOnScreen("mc_5"); break;
                case MenuScreen::AchievementEarned: pressOnScreen("mc_1"); break;
                case MenuScreen::Unlocks:
                case MenuScreen::Transition: break;
                default: return;
            }
        }
        throw std::runtime_error("the base does not settle, in place " + run("get gotoPlace") +
                                 " on screen " + run("get menuOn") + " after " + run("get lvl") +
                                 " cutscene " + run("get cutscene"));
    }

    bool failed() const { return root().menuOn == MenuScreen::MissionFailed; }
};

TEST(Stars, ThreeInEveryLevelEarnTheirAchievementsAndWeapons) {
    Sharpshooter player;
    const SaveRecord& save = player.root().userVars;
    for (const int mission : allMissions()) {
        if (mission == lastCampaignMission && save.lvl[mission] < 3) player.playTheFinale();
        for (int attempt = 1; save.lvl[mission] < 3; ++attempt) {
            ASSERT_LE(attempt, mostAttempts) << "mission " << mission << " stays at " << save.lvl[mission];
            player.playToTheEnd(mission);
        }
    }
    player.openInHub(MenuScreen::Headquarters);
    player.settleInTheBase();

    EXPECT_EQ(save.lvl[lastCampaignMission], 3);
    for (const int achievement : {9, 10, 16})
        EXPECT_TRUE(save.ac[achievement]) << "achievement " << achievement;
    for (int weapon = 1; weapon <= weaponCount; ++weapon) {
        const int prize = weaponTable(weapon).achievementToUnlock;
        if (prize == 9 || prize == 10) {
            EXPECT_NE(save.wp[weapon].state, Ownership::Locked) << weaponTable(weapon).name;
        }
    }
    EXPECT_THAT(player.platform.log().errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace torvane
