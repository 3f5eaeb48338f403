/*
 * Plays the three duel stages twice each, once with nobody shooting to time the rival's shot, and
 * once with a marksman who hits him as he peers out.
 */
#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

TEST(QuickDraw, TheRivalFiresOnTimeUnlessHeIsHitWhileHePeersOut) {
    for (const auto& [stage, shootTime] : {std::pair{107, 390}, {108, 510}, {109, 630}}) {
        SCOPED_TRACE(stage);
        MissionGame idle;
        idle.start(stage);
        // For stage 107 this stops at step 385, still in stage 3. Ten steps more reach 395, by
        // which time stage 4 must have begun.
        idle.driver.step(shootTime - 5);
        EXPECT_EQ(idle.level().aa.stade, 3);
        idle.driver.step(10);
        EXPECT_EQ(idle.level().aa.stade, 4);

        MissionGame early;
        early.equipBarely(stage);
        early.start(stage);
        // He falls from where he peered out, not from his full height.
        const Clip& head = early.level().child("act_1.head");
        const auto heightOfHead = [&] { return early.level().fromStage(head.toStage({})).y; };
        Marksman marksman(early.driver,
                          {.win = [](const Lookout& see) { return see.part("act_1", "hitt"); }});
        double peering = 0;
        for (int tick = 0; tick < 120 && early.level().aa.actHited[1] == ActorHit::Watched; ++tick) {
            // The height is taken before each tick, so the last value kept is from just before the
            // tick that hit him.
            peering = heightOfHead();
            marksman.tick();
        }
        // Heights grow downwards, so the least value is the highest point, and the search starts
        // from the bottom of the level. He may rise by less than 10 units.
        double highest = levelSize.y;
        for (int tick = 0; tick < 20; ++tick, early.driver.step())
            highest = std::min(highest, heightOfHead());
        EXPECT_EQ(early.level().aa.win, Result::Won);
        EXPECT_EQ(early.level().aa.stade, 2);
        EXPECT_GT(highest, peering - 10);
    }
}

}  // namespace
}  // namespace torvane
