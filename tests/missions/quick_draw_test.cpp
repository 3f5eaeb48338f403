#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

TEST(QuickDraw, TheRivalFiresOnTimeUnlessHeIsHitWhileHePeersOut) {
    for (const auto& [stage, shootTime] : {std::pair{107, 390}, {108, 510}, {109, 630}}) {
        SCOPED_TRACE(stage);
        MissionGame idle;
        idle.start(stage);
        idle.driver.step(shootTime - 5);
        EXPECT_EQ(idle.level().aa.stade, 3);
        idle.driver.step(10);
        EXPECT_EQ(idle.level().aa.stade, 4);

        MissionGame early;
        early.equipBarely(stage);
        early.start(stage);
        early.play([](const Lookout& see) { return see.part("act_1", "hitt"); }, 120);
        EXPECT_EQ(early.level().aa.win, Result::Won);
        EXPECT_EQ(early.level().aa.stade, 2);
    }
}

}  // namespace
}  // namespace torvane
