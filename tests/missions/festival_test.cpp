#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

constexpr int crowd = 8;

// The scope draws only the revellers near the screen, but never hides one who can be seen there, since a
// hidden clip can still be hit.
TEST(Mission17, TheScopeDrawsOnlyTheCrowdThatCanBeSeen) {
    MissionGame game;
    game.equipBarely(17);
    game.startInControl(17);
    const auto shown = [&](int number) { return game.level().child(numbered("act", number)).visible(); };
    game.play([](const Lookout&) { return Lookout::watch({0, 0}); }, 4 * ticksPerSecond);
    ASSERT_TRUE(game.state().view.zoomOn);
    int hidden = 0;
    for (int number = 1; number <= crowd; ++number) {
        const Rect onStage = game.level().child(numbered("act", number)).stageBounds();
        if (onStage.intersects(game.root().rd.visible)) {
            EXPECT_TRUE(shown(number)) << "act_" << number;
        }
        hidden += shown(number) ? 0 : 1;
    }
    EXPECT_GT(hidden, 0) << "the scope rests on a corner, far from most of the crowd";
}

TEST(Mission17, APaperIsPutAwayOnTheFrameItLands) {
    MissionGame game;
    game.start(17);
    int highest = 0;
    for (int tick = 0; tick < 12 * ticksPerSecond; ++tick) {
        game.driver.step();
        for (int number = 1; number <= 3; ++number) {
            const Clip& paper = game.level().child(numbered("papers_1.paper", number));
            if (paper.visible()) highest = std::max(highest, paper.currentFrame());
        }
    }
    EXPECT_EQ(highest, 49);
}

}  // namespace
}  // namespace torvane
