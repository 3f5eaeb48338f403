/*
 * Puts single library symbols on the title screen and checks how they show, end, start their
 * holder, let presses through or wrap round. place() adds a symbol to the root and steps some
 * ticks before the test reads it. Nothing here removes a clip, so those placed earlier in a loop
 * stay on the stage.
 */
#include <gtest/gtest.h>

#include "support/driven_game.h"

namespace torvane {
namespace {

struct SmallClips : testing::Test, DrivenGame {
    SmallClips() { openTitle(); }

    Clip& place(const char* symbol, int ticks) {
        Clip& clip = root().add(symbol);
        driver.step(ticks);
        return clip;
    }
};

TEST_F(SmallClips, ACuedClipShowsOncePerCueOrStays) {
    for (const auto& [symbol, stays] : {std::pair{"Symbol340_327", false}, {"Symbol57copy_74", true}}) {
        Clip& clip = place(symbol, 5);
        EXPECT_FALSE(clip.visible());
        clip.gotoAndStop(2);
        driver.step(5);
        EXPECT_TRUE(clip.visible());
        driver.step(60);
        EXPECT_EQ(clip.visible(), stays) << symbol;
    }
}

TEST_F(SmallClips, TimelinesEndWhereTheyShould) {
    root().langue = Language::French;
    for (const auto& [symbol, frame] : {std::pair{"Symbol192_381", 8},
                                        {"Symbol221_257", 14},
                                        {"Symbol193_1335", 43},
                                        {"Symbol787_1333", 20}}) {
        EXPECT_EQ(place(symbol, 50).currentFrame(), frame) << symbol;
    }
}

TEST_F(SmallClips, ARandomDelaySetsItsHolderPlaying) {
    Clip& holder = place("Symbol192_381", 10);
    // Stopped by hand, so that only the clip added next can set it playing.
    holder.gotoAndStop(1);
    holder.add("Symbol117_1174");
    driver.step(4);
    EXPECT_FALSE(holder.playing());
    stepUntil([&] { return holder.playing(); }, 85);
}

TEST_F(SmallClips, PressesGoThroughTheSheenToWhatLiesBeneath) {
    const Point middle{380, 290};
    // Found before the sheen exists and compared by address, so the very same object must answer.
    // The ASSERT on the bounds matters: a sheen that missed the point would pass unnoticed.
    Clip& beneath = root().stage().pointer().targetAt(middle);
    Clip& sheen = place("Symbol21_267", 1);
    sheen.setPosition(middle);
    ASSERT_TRUE(sheen.stageBounds().contains(middle));
    EXPECT_EQ(&root().stage().pointer().targetAt(middle), &beneath);
}

TEST_F(SmallClips, ParticlesThatBlowAwayComeBack) {
    for (const char* symbol : {"mainMenuAnimcopy", "Symbol176_1139", "Symbol176copy_1323"}) {
        const Clip& particle = place(symbol, 1).child("m_3");
        // It leaves by the right or the top; one tick later it must be back near the left edge or
        // below the bottom.
        stepUntil([&] { return particle.x() > 850 || particle.y() <= -50; });
        driver.step();
        EXPECT_TRUE(particle.x() < 100 || particle.y() > 500) << symbol;
    }
}

}  // namespace
}  // namespace torvane
