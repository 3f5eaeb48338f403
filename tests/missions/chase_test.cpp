// Mission 1: the chase in Tanner's Row, and the one shot at the thief.

#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

constexpr int thief = 1;
constexpr std::string_view goreHead = "headState_2";

/// The head that the thief wears on his last leg, at the gate; none before he gets there.
Clip* hoodedHead(const MissionGame& game) {
    return game.level().find("act_1.hitt.boxx_6.head.boxx");
}

void shootThief(MissionGame& game, Point landing) {
    game.state().shots.lastBullet = landing;
    game.level().aa.actHited[thief] = ActorHit::Hit;
    game.driver.step();
}

// The player holds the rifle in the first moments too, before the script takes the camera.
TEST(Chase, AThiefHitOnHisFirstStridesRunsOnInHisOwnHead) {
    MissionGame game;
    game.equipBarely(1);
    game.start(1);
    ASSERT_NO_THROW(shootThief(game, {400, 500}));
    EXPECT_EQ(game.level().aa.actHited[thief], ActorHit::Handled);
    ASSERT_NO_THROW(game.stepUntil([&] { return hoodedHead(game) != nullptr; }, 30 * ticksPerSecond));
    EXPECT_NE(hoodedHead(game)->symbol(), goreHead);
}

TEST(Chase, AtTheGateOnlyAShotAboveAndLeftOfHisChinShowsTheWound) {
    constexpr struct {
        Point landing;
        bool gore;
    } cases[] = {
        {{1000, 700}, true},
        {{1078, 761}, true},
        {{1079, 700}, false},
        {{1000, 762}, false},
    };
    for (const auto& [landing, gore] : cases) {
        MissionGame game;
        game.equipBarely(1);
        game.startInControl(1);
        shootThief(game, landing);
        ASSERT_NE(hoodedHead(game), nullptr);
        EXPECT_EQ(hoodedHead(game)->symbol() == goreHead, gore) << landing.x << ", " << landing.y;
    }
}

}  // namespace
}  // namespace torvane
