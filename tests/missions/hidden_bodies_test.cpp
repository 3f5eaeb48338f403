// Missions 9, 11 and 12, where it matters where a body lies.

#include <gtest/gtest.h>

#include <vector>

#include "support/mission_game.h"

namespace torvane {
namespace {

// The test lays each body by hand, so its place decides the outcome. Guard 1 at height 386 is seen
// at x 400 but not at 600, and guard 3 at x 950 is seen at height 764 but not at 690.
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
        // An unseen body must leave the mission undecided for the full 20 seconds, so the other
        // result is Running and not Won.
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
    // The hit is set straight on the level, so no aim or bullet flight plays a part in the loss.
    game.level().aa.actHited[1] = ActorHit::Hit;
    EXPECT_EQ(game.play(Plan::idle, 10 * ticksPerSecond), Result::Failed);
}

TEST(HiddenBodies, AHitBystanderReelsForAFrameThenLiesOnThePier) {
    MissionGame game;
    game.equipBarely(11);
    game.startInControl(11);
    game.level().aa.actHited[1] = ActorHit::Hit;
    std::vector<int> frames;
    for (int tick = 0; tick < 3; ++tick) {
        game.driver.step();
        // The frame is read after each step, so the first entry belongs to the first tick: 2 for
        // that tick, then 3, which holds.
        frames.push_back(game.level().actor(1).currentFrame());
    }
    EXPECT_EQ(frames, (std::vector{2, 3, 3}));
}

// A hidden clip can still be hit, so the scope may leave out only those who cannot be seen.
TEST(HiddenBodies, TheScopeDrawsOnlyTheBystandersNearTheScreen) {
    MissionGame game;
    game.equipBarely(11);
    game.startInControl(11);
    game.play([](const Lookout&) { return Lookout::watch({1600, 0}); }, 4 * ticksPerSecond);
    ASSERT_TRUE(game.state().view.zoomOn);
    int hidden = 0;
    for (int number = 1; number <= 4; ++number) {
        const Clip& bystander = game.level().actor(number);
        // Whoever touches the visible rectangle must be drawn. One outside it may be drawn or not,
        // and the count after the loop asks for at least one left out.
        if (bystander.stageBounds().intersects(game.root().rd.visible)) {
            EXPECT_TRUE(bystander.visible()) << "act_" << number;
        }
        hidden += bystander.visible() ? 0 : 1;
    }
    EXPECT_GT(hidden, 0) << "the scope rests on the far corner of the bay";
}

}  // namespace
}  // namespace torvane
