// Missions 9, 11 and 12, where it matters where a body lies.

#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

TEST(HiddenBodies, FoundryGuardsSeeOnlyWhatTheLampsLight) {
    struct Case {
        int victim;
        Point place;
        bool seen;
    };
    constexpr Case cases[] = {
        {1, {400, 386}, true},   // on the open gantry
        {1, {600, 386}, false},  // behind the sheeting
        {3, {600, 690}, true},   // in the searchlight
        {3, {950, 764}, true},   // on the front lane
        {3, {950, 690}, false},  // behind the ingots
    };
    for (const auto& [victim, place, seen] : cases) {
        MissionGame game;
        game.equipBarely(12);
        game.startInControl(12);
        game.person(victim).setPosition(place);
        game.person(victim).energy = 0;
        EXPECT_EQ(game.play(Plan::idle, 20 * ticksPerSecond), seen ? Result::Failed : Result::Running)
            << "guard " << victim << " at " << place.x << ", " << place.y;
    }
}

TEST(HiddenBodies, ACarrierWhoIsLeftAloneTakesTheDriveAway) {
    MissionGame game;
    game.equipBarely(9);
    game.start(9);
    EXPECT_EQ(game.play([](const Lookout& see) { return see.head(1); }), Result::Failed);
}

TEST(HiddenBodies, HittingABystanderOnThePierRaisesTheAlarm) {
    MissionGame game;
    game.equipBarely(11);
    game.startInControl(11);
    game.level().aa.actHited[1] = ActorHit::Hit;
    EXPECT_EQ(game.play(Plan::idle, 10 * ticksPerSecond), Result::Failed);
}

}  // namespace
}  // namespace torvane
