/*
 * Checks the opening of mission 3, the hints of missions 3 and 10, and the tutorials met in
 * mission 10. Hints and lessons are set in the save record before the mission starts, and the game
 * is then stepped or played while its state is read.
 */
#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

TEST(Mission3, OpensWithThreeViewsAndHandsOverAfterTenSeconds) {
    struct Moment {
        int frame;
        Act act;
        int line, camera;
    };
    MissionGame game;
    game.start(3);
    int frame = 1;
    // Most changes are checked on the frame before and the frame itself, such as 299 and 300, so a
    // shift of one frame is noticed.
    for (const Moment& moment : {Moment{14, Act::Player, 0, 0},
                                 {15, Act::Scripted, 0, 0},
                                 {29, Act::Scripted, 0, 0},
                                 {30, Act::Scripted, 1, 3},
                                 {100, Act::Scripted, 2, 2},
                                 {200, Act::Scripted, 3, 1},
                                 {299, Act::Scripted, 3, 1},
                                 {300, Act::Player, 0, 1}}) {
        // Steps only the difference from the previous moment: 14 - 1 = 13 frames first, then 1.
        // The exchange also leaves the current frame for the message.
        game.driver.step(moment.frame - std::exchange(frame, moment.frame));
        EXPECT_EQ(std::tuple(game.state().run.act, game.root().dialOn, game.state().view.camOn),
                  std::tuple(moment.act, moment.line, moment.camera))
            << "frame " << frame;
    }
    EXPECT_EQ(game.state().objectives.lvlPart, 1);
    EXPECT_EQ(game.state().view.mousePosi, game.level().anchor(1).position() / 2);
}

TEST(Mission3, HintWaitsForTheGuardToLeaveCover) {
    MissionGame game;
    game.root().userVars.hintActivated = 3;
    game.start(3);
    EXPECT_EQ(game.state().hint.hintTarget, "e_3");
    EXPECT_EQ(game.state().hint.hintShoot, HintAction::Wait);
    game.stepUntil([&] { return game.state().hint.hintShoot == HintAction::ShootPerson; });
    // The hint may say shoot only once the guard can really be hit from the lookout's view.
    EXPECT_TRUE(Lookout(game.mission(), nullptr).exposed(game.person(3)));
}

TEST(Mission10, HintGoesFromTheWindToTheDistanceToTheLastMan) {
    MissionGame game;
    game.root().userVars.hintActivated = 10;
    game.start(10);
    // Steps before reading, so that the hint reflects the gauge just set. The order matters: wind
    // at 120 moves it on to e_1, then distance at 80 to e_5.
    const auto hintNow = [&] {
        game.driver.step();
        return game.state().hint.hintTarget;
    };
    EXPECT_EQ(hintNow(), "flag_1");
    game.state().gauges.wind.gage = 120;
    EXPECT_EQ(hintNow(), "e_1");
    game.state().gauges.distance.gage = 80;
    EXPECT_EQ(hintNow(), "e_5");
    EXPECT_LE(game.state().run.slowmotion, 0.33);
}

TEST(Marksman, GetsThroughTheTutorials) {
    MissionGame game;
    auto& tutorials = game.root().userVars.tuto;
    for (const int lesson : {3, 4, 5, 6}) tutorials[lesson] = Tutorial::NotShown;
    game.equipBarely(10);
    game.start(10);
    // The idle time comes first, so the lessons meet a player who does nothing before the winning
    // plan begins.
    game.play(Plan::idle, 15 * ticksPerSecond);
    EXPECT_EQ(game.play(planOf(10).win), Result::Won);
    for (const int lesson : {3, 4, 5, 6}) EXPECT_EQ(tutorials[lesson], Tutorial::Done) << lesson;
}

}  // namespace
}  // namespace torvane
