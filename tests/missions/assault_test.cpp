/*
 * Plays the assault missions without a screen script of its own: each test starts a mission, lets
 * MissionGame step it or play its winning plan, and inspects the people and the player's energy.
 * Several tests loop over weapons, kill counts or seeds, with a new game for each so that no
 * damage or kills carry over.
 */
#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

TEST(Assault, OnlyTheFrontLineHurtsBram) {
    MissionGame game;
    game.start(8);
    game.stepUntil([&] { return game.state().player.energy < PlayerState::fullEnergy; }, 900);

    int turned = 0;
    for (int slot = 1; slot <= 8; ++slot) {
        const Person& enemy = game.person(slot);
        // Slots without an aim side are not aiming, so the rules below do not apply to them.
        if (!enemy.aimSide) continue;
        ++turned;
        EXPECT_GE(enemy.posi, 15);
        EXPECT_EQ(enemy.x(), game.level().waypoint(enemy.posi).x());
        // Positive scale is expected exactly when the enemy stands to the left of bram, so that he
        // faces him.
        EXPECT_EQ(enemy.scaleX() > 0, enemy.x() < game.level().child("bram").x());
    }
    // Without this the test would pass with nobody aiming.
    EXPECT_GT(turned, 0);
}

TEST(Assault, EveryWeaponClearsTheYardOfItsWholeBudget) {
    for (int weapon = 1; weapon <= lastAssaultWeapon; ++weapon) {
        MissionGame game;
        game.equipFullyUpgraded(weapon);
        game.start(8);
        EXPECT_EQ(game.play(planOf(8).win), Result::Won) << "weapon " << weapon;
        EXPECT_EQ(game.state().people.enemiesKilled, 12) << "weapon " << weapon;
    }
}

TEST(Assault, TheThirdStarOfADefenceStageHurriesTheEnemy) {
    for (const auto& [kills, hurried] : {std::pair{34, false}, {35, true}}) {
        MissionGame game;
        game.start(115);
        // One kill below and exactly at the threshold: 34 leaves the longest wait at 40, 35 cuts
        // it to 15.
        game.state().people.enemiesKilled = kills;
        double longest = 0;
        // The condition doubles as the sampler, recording the longest wait on the way to the front
        // until the player is first hurt.
        game.stepUntil(
            [&] {
                for (int slot = 1; slot <= 8; ++slot) {
                    const Person& enemy = game.person(slot);
                    if (enemy.alive() && enemy.posiOn < 16)
                        longest = std::max(longest, enemy.posiTimer.value_or(0));
                }
                return game.state().player.energy < PlayerState::fullEnergy;
            },
            900);
        EXPECT_EQ(longest, hurried ? 15 : 40);
    }
}

// The base starts this mission without asking what the player carries.
TEST(Assault, TheFinaleCanBeWonWithTheStartingWeapon) {
    for (int seed = 1; seed <= 3; ++seed) {
        MissionGame game(seed);
        game.start(19);
        EXPECT_EQ(game.play(planOf(19).win), Result::Won) << "seed " << seed;
        EXPECT_EQ(game.state().objectives.lvlPart, 1);
    }
}

}  // namespace
}  // namespace torvane
