/*
 * Kills the courier in the middle of mission 16 and checks that the player regains control and can
 * still win.
 */
#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

TEST(Ferry, ControlReturnsWhenTheCourierDiesBeforeHisSceneEnds) {
    MissionGame game;
    game.equipBarely(16);
    game.start(16);
    // Plays in slices of one second, for 60 at most. The value reached is returned so that the
    // assertion catches both a timeout and an overshoot.
    const auto playUntil = [&](int stade) {
        for (int second = 0; second < 60 && game.level().aa.stade < stade; ++second)
            game.play(planOf(16).win, ticksPerSecond);
        return game.level().aa.stade;
    };
    ASSERT_EQ(playUntil(4), 4);
    game.person(1).energy = 0;
    game.play(Plan::idle, 4 * ticksPerSecond);
    ASSERT_EQ(game.level().aa.stade, 5);

    EXPECT_EQ(game.state().run.act, Act::Player);
    EXPECT_TRUE(game.state().objectives.obDone[1]);
    EXPECT_EQ(game.root().dialOn, 0);
    EXPECT_EQ(game.play(planOf(16).win), Result::Won);
}

}  // namespace
}  // namespace torvane
