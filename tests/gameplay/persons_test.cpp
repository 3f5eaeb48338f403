/*
 * Places persons on a cleared quay and checks how they wait, walk, take cover, die, fire and
 * animate. Each test lays its own links between waypoints, lets persons enter by slot and then
 * counts steps, as many rules show only in the exact step at which a state changes. The graph, the
 * persons and the player's energy belong to one mission state, so links and flags are set before
 * the steps that depend on them.
 */
#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

/// Mission 3's quay, with its guards gone and nothing that can end the mission.
struct Quay : testing::Test, MissionGame {
    // With the graph emptied, the links that a test adds are the ones it works with. The timers
    // count steps, and a million is far more than any test here runs.
    Quay() {
        startInControl(3);
        for (int slot = 1; slot <= 3; ++slot) person(slot).setPresent(false);
        state().people.posi = {};
        state().run.failTimer = state().run.winTimer = 1e6;
    }

    WaypointGraph& graph() const { return state().people.posi; }
};

TEST_F(Quay, APersonWaitsThenWalksAndGrowsTowardsHisMarker) {
    // The 20 is the wait at waypoint 6: after 10 steps he still stands there, after 23 he is
    // walking.
    graph().link(6, 7, 20);
    graph()[7].wait = 100;
    person(4).enter({.posi = 6});
    driver.step(10);
    EXPECT_EQ(person(4).posiOn, 6);
    driver.step(13);
    EXPECT_EQ(person(4).animNb, Anim::Walk);

    stepUntil([&] { return person(4).posiOn == 7; });
    const Clip& marker = level().waypoint(7);
    // He stops beside the marker, at a distance that shrinks with its scale: 20 for a marker at
    // half size.
    EXPECT_NEAR(distance(person(4).position(), marker.position()), 40 * marker.scaleY(), 2);
    EXPECT_NEAR(person(4).scaleX(), marker.scaleY(), 0.01);
    EXPECT_EQ(std::abs(person(4).depth() - marker.depth()), 1);
}

TEST_F(Quay, ATakenWaypointIsFreedByDeathWhichIsCountedOnce) {
    // With no wait on the link, person 5 would set off at once; only person 4 standing on waypoint
    // 4 holds him back.
    graph().link(3, 4, 0);
    person(4).enter({.posi = 4, .ally = true});
    person(5).enter({.posi = 3});
    driver.step(30);
    EXPECT_EQ(person(5).posi, 3);
    EXPECT_EQ(state().people.enemiesAlive, 1);

    person(4).energy = 0;
    // The waypoint is handed on while the body is still falling. By step 90 the animation has
    // stopped, and the next step marks him dead.
    driver.step(90);
    EXPECT_EQ(person(5).posi, 4);
    EXPECT_FALSE(person(4).dead);
    EXPECT_TRUE(person(4).animStopped);
    driver.step();
    EXPECT_TRUE(person(4).dead);
    EXPECT_EQ(state().people.enemiesKilled, 1);

    person(4).reenter(1);
    driver.step();
    EXPECT_TRUE(person(4).alive() && person(4).ally && !person(4).dead);
}

TEST_F(Quay, AnAlertedPersonCutsHisWaitAndVaultsToCover) {
    graph()[3].hidingSpots.set(7);
    graph()[3].jump = true;
    person(4).enter({.posi = 3, .posiTimer = 1001});
    driver.step();
    person(4).alert();
    person(4).alert();
    // The second alert must not cut the wait again.
    EXPECT_EQ(person(4).posiTimer, 400);
    driver.step(404);
    EXPECT_EQ(person(4).posi, 7);
    EXPECT_TRUE(person(4).jumpWallTimer > 0 && person(4).run);
    EXPECT_GE(person(4).posiTimer, 180);
}

TEST_F(Quay, OfABurstAtThePlayerOnlyOneShotHurts) {
    state().player.energyOn = true;
    person(4).enter({.posi = 3, .alerted = true});
    stepUntil([&] { return state().people.enBullet_nb == 4; });
    driver.step(15);
    // Unhurt the player has 8, as the next test shows, so one shot of the four took 0.5.
    EXPECT_EQ(state().player.energy, 7.5);
}

TEST_F(Quay, InAProtectMissionTheSidesFireAtEachOtherAndHarmNobody) {
    state().people.protectOn = true;
    person(4).enter({.posi = 3, .alerted = true});
    person(5).enter({.posi = 1, .ally = true, .alerted = true});
    person(6).enter({.posi = 7, .ally = true, .alerted = true});
    driver.step(300);
    EXPECT_EQ(person(4).attackAim, "e_6");
    EXPECT_EQ(person(5).attackAim, "e_4");
    EXPECT_EQ(state().player.energy, 8);
    EXPECT_EQ(person(6).energy, 100);
}

TEST_F(Quay, EveryAnimationCanBeDressedAndPlayedThrough) {
    person(4).enter({.posi = 3, .hat = 2, .body = 1});
    driver.step();
    for (int number = 1; number <= 30; ++number) {
        // A slide ends as soon as he stands, and the other numbers are unused.
        if (number == 6 || number == 7 || number == 18 || (number >= 21 && number <= 23)) continue;
        person(4).animForce = Anim{number};
        // Runs through the head states 1 to 5: animation 4 gets state 5, animation 5 gets state 1.
        person(4).headState = 1 + number % 5;
        driver.step(70);
        EXPECT_EQ(person(4).animation()->symbol(), numbered("Anim", number));
    }
}

}  // namespace
}  // namespace torvane
