/*
 * Clears the waves of missions 4, 14 and 18 by draining each enemy's energy, and checks how many
 * came. Mission 14 goes on from there to the ways in which it is lost.
 */
#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

/// Kills every enemy as he appears, until the mission ends or Pike starts to run. Returns how many came.
int beatWaves(MissionGame& game, int mission) {
    // The mission starts here, so a caller equips the game first and does not start it again.
    game.start(mission);
    const auto pikeRuns = [&] { return mission == 14 && game.level().aa.stade > 1; };
    for (int tick = 0; tick < 5000 && game.level().aa.win == Result::Running && !pikeRuns(); ++tick) {
        for (int slot = 1; slot <= 8; ++slot) {
            // Allies are spared, and a slot counts only while its person is active, so one slot
            // can serve several enemies in turn.
            if (Person& person = game.person(slot); person.active() && !person.ally) person.energy = 0;
        }
        game.driver.step(1);
    }
    return game.state().people.enemiesKilled;
}

TEST(Waves, SendEachMissionsFullNumber) {
    for (const auto& [mission, enemies] : {std::pair{4, 12}, {14, 12}, {18, 19}}) {
        MissionGame game;
        EXPECT_EQ(beatWaves(game, mission), enemies) << "mission " << mission;
    }
}

TEST(Mission14, IsLostWhenPikeGetsAway) {
    MissionGame game;
    game.equipFullyUpgraded(15);
    beatWaves(game, 14);
    EXPECT_LT(game.state().weapon.power, 100);
    EXPECT_EQ(game.play(Plan::idle, 600), Result::Failed);
}

TEST(Mission14, StaysLostWhenPikeIsWoundedAfterGettingAway) {
    MissionGame game;
    game.equipFullyUpgraded(15);
    beatWaves(game, 14);
    game.stepUntil([&] { return game.level().aa.win != Result::Running; }, 2000);
    ASSERT_EQ(game.level().aa.win, Result::Failed);
    // He has passed the left edge, so the loss stands for his escape.
    ASSERT_LE(game.person(1).x(), 0);
    // A wound that comes after the result must not turn the loss into anything else.
    game.person(1).energy = 50;
    EXPECT_EQ(game.play(Plan::idle, 600), Result::Failed);
}

TEST(Mission14, IsLostByHittingOdile) {
    MissionGame game;
    game.start(14);
    game.driver.step(530);
    EXPECT_EQ(game.play([](const Lookout& see) { return see.part("act_1", "hitt.torso"); }, 300),
              Result::Failed);
    // Person 1 must still live, which shows that the loss did not come from his death.
    EXPECT_TRUE(game.person(1).alive());
}

}  // namespace
}  // namespace torvane
