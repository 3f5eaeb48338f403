/*
 * Checks how the guards and victims of missions 111 and 112 react to bodies, doors and the bullet
 * camera. The tests kill by setting a person's energy to 0, then step the game and read the
 * mission's result or the people's state.
 */
#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

TEST(BankerContract, HeComesBackDownAndTheDoorShutsOnEveryVisit) {
    MissionGame game;
    game.start(111);
    // The second 8 shows that the round repeats, with the door back on frame 1.
    for (const int waypoint : {8, 1, 8}) {
        game.stepUntil([&] { return game.person(1).posiOn == waypoint; }, 60 * ticksPerSecond);
        EXPECT_EQ(game.level().child("bathroom").currentFrame(), waypoint == 8 ? 1 : 2);
    }
}

TEST(BankerContract, ABodyOutsideTheBathroomIsNeverAWinEvenForAFrame) {
    MissionGame game;
    game.start(111);
    game.person(1).energy = 0;
    // Stops at the first result other than Running, so a win lasting one frame would be caught.
    game.stepUntil([&] { return game.level().aa.win != Result::Running; }, 5 * ticksPerSecond);
    EXPECT_EQ(game.level().aa.win, Result::Failed);
}

TEST(NightContract, TheSluiceHouseHidesABodyOnlyToItsLeft) {
    for (const int waypoint : {6, 7}) {
        MissionGame game;
        game.start(112);
        // The guard is killed within 20 of the chosen waypoint; four seconds later only the body
        // at 6 has left the mission running.
        game.stepUntil(
            [&] { return std::abs(game.person(4).x() - game.level().waypoint(waypoint).x()) < 20; });
        game.person(4).energy = 0;
        game.driver.step(4 * ticksPerSecond);
        EXPECT_EQ(game.level().aa.win, waypoint == 6 ? Result::Running : Result::Failed);
    }
}

TEST(NightContract, AGuardSeesABodyWhenHeArrivesAndNotWhenHeSetsOut) {
    MissionGame game;
    game.start(112);
    game.person(5).energy = 0;
    game.stepUntil([&] { return game.person(4).alerted; });
    EXPECT_NEAR(game.person(4).x(), game.level().waypoint(7).x(), 20);
}

TEST(NightContract, TheBulletCameraShowsItsVictim) {
    MissionGame game;
    game.start(112);
    game.driver.step(ticksPerSecond);
    EXPECT_FALSE(game.person(3).visible());
    game.state().bulletCamera.slowbulletOn = true;
    game.state().view.zoomOn = false;  // Nobody is culled for being out of view.
    // Updates the people alone, so the rest of a frame cannot change the two flags first.
    game.mission().persons.update();
    EXPECT_TRUE(game.person(3).visible());
}

}  // namespace
}  // namespace torvane
