/*
 * Drives missions 6 and 7 to chosen moments by stepping the game and setting hits, waits or energy
 * directly, then checks which stage or result follows.
 */
#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

void stepToStage(MissionGame& game, int stade) {
    // The wait ends after 1500 ticks at the latest. The level must stand at exactly this stage, so
    // one that has already gone past it fails too.
    for (int tick = 0; tick < 1500 && game.level().aa.stade < stade; ++tick) game.driver.step();
    ASSERT_EQ(game.level().aa.stade, stade);
}

TEST(Mission6, IgnoresATyreShotWhileTheCarIsParked) {
    MissionGame game;
    game.equipBarely(6);
    game.start(6);
    game.level().aa.actHited[2] = ActorHit::Hit;
    EXPECT_EQ(game.play(planOf(6).win), Result::Won);
}

TEST(Mission6, ItsHintMarksTheSpotsThatWin) {
    MissionGame game;
    game.equipBarely(6);
    game.root().userVars.hintActivated = 6;
    game.start(6);
    for (const int actor : {2, 4}) {
        for (int tick = 0; tick < 1500 && game.state().hint.hintTarget.empty(); ++tick) game.driver.step();
        // The mark is read before the bullet's flight time is stepped through, and the impact then
        // lands on that old spot. A hint that did not lead the moving target would miss.
        const Point mark = game.level().child("hintBoxx").position();
        game.driver.step(game.mission().gun.flightFrames());
        game.mission().impacts.bulletImpact(mark, 1);
        EXPECT_EQ(game.level().aa.actHited[actor], ActorHit::Hit) << "actor " << actor;
        game.driver.step(2);
    }
    EXPECT_EQ(game.play(Plan::idle), Result::Won);
}

TEST(Mission7, TheAgentsGoInWhateverWaitTheyHadLeft) {
    MissionGame game;
    game.start(7);
    game.driver.step(348);
    game.person(1).posiTimer = game.person(2).posiTimer = 2;
    stepToStage(game, 2);
}

TEST(Mission7, TheGunfightEndsWhenEitherSideIsDead) {
    // Persons 4 and 5 form one side and person 3 the other, and each case kills one whole side.
    for (const auto& dead : {std::vector{4, 5}, {3}}) {
        MissionGame game;
        game.start(7);
        game.play(planOf(7).lose, 900);
        // These two stop attacking, so they cannot settle the fight before the test does.
        game.person(4).canAttack = game.person(5).canAttack = false;
        stepToStage(game, 4);
        for (const int slot : dead) game.person(slot).energy = 0;
        stepToStage(game, 5);
    }
}

}  // namespace
}  // namespace torvane
