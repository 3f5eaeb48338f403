#include <gmock/gmock.h>

#include "stage/art_library.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

TEST(GameArt, EverySymbolCompiles) {
    for (const std::string& symbol : sharedArt().symbols()) {
        EXPECT_NO_THROW(sharedArt().definition(symbol)) << symbol;
    }
}

TEST(GameArt, AShotTellsASoldiersHeadFromTheGapBetweenHisLegs) {
    DrivenGame game;
    Clip& walker = game.root().add("Anim_3");
    const Point feet{5, 100};
    const Point head = walker.child("head.hitt").stageBounds().centre();
    EXPECT_LT(head.y, feet.y - 180);
    EXPECT_TRUE(walker.child("head.hitt").hitTest(head));

    const Point gap = feet + Point{0, -20};
    EXPECT_TRUE(walker.stageBounds().contains(gap));
    EXPECT_FALSE(walker.hitTest(gap));
}

}  // namespace
}  // namespace torvane
