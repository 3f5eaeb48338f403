/*
 * Plays cutscenes step by step in a driven game and checks where they lead, what they leave in the
 * progress and how the picture behaves on the way. Cinema brings the game to a cutscene's start
 * with known progress, and the tests then steer it with script commands. The table-driven tests
 * stop one step short of a boundary, check, and step over it. The finale tests wait for clips to
 * appear under cutBoxx.boxx, since the player's shot decides how long those scenes last.
 */
#include <gmock/gmock.h>

#include "shell/pieces/figure.h"
#include "story/cutscene_player.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

struct Ending {
    int cutscene;
    // Counted in steps after the one that Cinema's constructor runs, as is skipDelay: cutscene 2
    // must still be playing after 289 and be in the Hub after 290.
    int frames;
    int skipDelay;  ///< 0 when it cannot be skipped.
    Place place;
    int lvl;  ///< It is 7 before the cutscene, and missions 1 and 2 have been won.
};

// Cutscenes 10 and 12 have no row, because they stop for the player's shot; the finale tests play
// them.
constexpr Ending endings[]{
    {1, 888, 50, Place::Loading, 1}, {2, 290, 0, Place::Hub, 7},        {3, 1211, 120, Place::Hub, 7},
    {4, 1290, 120, Place::Hub, 7},   {5, 518, 120, Place::Loading, 5},  {6, 630, 120, Place::Hub, 7},
    {7, 794, 120, Place::Hub, 7},    {8, 1058, 20, Place::Loading, 13}, {9, 1634, 120, Place::Loading, 14},
    {11, 262, 120, Place::Hub, 7},
};

struct Cinema : DrivenGame {
    explicit Cinema(int cutscene) {
        openTitle();
        // Progress is set before the cutscene starts, so an ending that sets lvl, such as 5 after
        // cutscene 5, can be told from one that leaves the 7 alone.
        root().lvl = 7;
        root().userVars.lvl[1] = root().userVars.lvl[2] = 1;
        run("call gotoCutscene " + std::to_string(cutscene));
        run("step 1");
    }

    bool offersSkip() const { return root().child("skipBt").visible(); }
    // Gives a reference that can be written through, which lets a test plant a shake or a
    // following cutscene in the running player.
    CutscenePlayer::Record& player() const { return root().child<CutscenePlayer>("cutBoxx").aa; }
};

class CutsceneTest : public testing::TestWithParam<Ending> {};

TEST_P(CutsceneTest, LeadsOnWhenWatched) {
    const Ending& ending = GetParam();
    Cinema cinema(ending.cutscene);
    cinema.run("step " + std::to_string(ending.frames - 1));
    ASSERT_EQ(cinema.root().gotoPlace, Place::Cutscene);
    // By the last frame any skip delay has passed, so the button shows exactly when the row has
    // one.
    EXPECT_EQ(cinema.offersSkip(), ending.skipDelay != 0);

    cinema.run("step 1");
    EXPECT_EQ(cinema.root().gotoPlace, ending.place);
    EXPECT_EQ(cinema.root().lvl, ending.lvl);
}

TEST_P(CutsceneTest, LeadsOnWhenSkipped) {
    const Ending& ending = GetParam();
    // A row without a delay passes here without playing; the watched test checks that its button
    // is absent on the last frame.
    if (ending.skipDelay == 0) return;
    Cinema cinema(ending.cutscene);
    cinema.run("step " + std::to_string(ending.skipDelay - 1));
    EXPECT_FALSE(cinema.offersSkip());
    cinema.run("step 1");
    ASSERT_TRUE(cinema.offersSkip());

    cinema.run("tap skipBt");
    EXPECT_EQ(cinema.root().gotoPlace, ending.place);
    EXPECT_EQ(cinema.root().lvl, ending.lvl);
}

INSTANTIATE_TEST_SUITE_P(Story, CutsceneTest, testing::ValuesIn(endings),
                         [](const auto& row) { return std::to_string(row.param.cutscene); });

TEST(Finale, IsMissedThenTooLateThenHitAndEndsInTheResults) {
    Cinema cinema(10);
    // The clip cnt exists only while a shot is on, so its appearance marks the start of one; the
    // further 30 steps let it run a little before anything is tapped.
    const auto waitForTheShot = [&] {
        cinema.stepUntil([&] { return cinema.root().find("cutBoxx.boxx.cnt") != nullptr; }, 2500);
        cinema.run("step 30");
    };
    const auto retry = [&] {
        cinema.stepUntil([&] { return cinema.root().find("cutBoxx.boxx.panell") != nullptr; });
        cinema.run("step 40");
        cinema.tap("cutBoxx.boxx.panell.mc_1.bt");
        // The old shot must be gone, or the next waitForTheShot would find it at once and not wait
        // for a new one. A fatal failure here leaves only this lambda, not the whole test.
        ASSERT_EQ(cinema.root().find("cutBoxx.boxx.cnt"), nullptr);
    };

    waitForTheShot();
    EXPECT_EQ(cinema.platform.mixer().playing().voice, 500 + 2 * 306)
        << "the music must not cut Allen's count";
    cinema.run("tap cutBoxx.boxx.cnt.mirel.head");
    retry();
    waitForTheShot();
    // Nothing was tapped this time, so the panel has to come up because the shot ran out.
    retry();
    waitForTheShot();
    cinema.run("tap cutBoxx.boxx.cnt.allen.head");
    cinema.stepUntil([&] { return cinema.root().menuOn == MenuScreen::Results; }, 3000);
    EXPECT_EQ(cinema.root().lvl, 20);
    EXPECT_EQ(cinema.root().doneAccuracy, 100);
    EXPECT_THAT(cinema.platform.log().errors(), testing::IsEmpty());
}

/// Vorlan sees the bridge twice: the copy is a little way off, talks as the real figures do, and moves with
/// Allen while the player aims.
TEST(Finale, TheDoubleImageActsAndTalksWithTheRealPicture) {
    Cinema cinema(12);
    // The copy's figures sit under the same names inside the picture's dizzy clip: boxx_2.mirel is
    // compared with boxx_2.dizzy.mirel. The mouth's own frame and its inner loop are compared
    // apart, since one can match while the other lags.
    const auto expectInStep = [&](const std::string& picture, const std::string& figure) {
        const Clip& real = cinema.root().child("cutBoxx.boxx." + picture + "." + figure);
        const Clip& copy = cinema.root().child("cutBoxx.boxx." + picture + ".dizzy." + figure);
        EXPECT_EQ(copy.currentFrame(), real.currentFrame()) << figure;
        const auto& mouth = real.child<Mouth>("head.mouth");
        const auto& copiedMouth = copy.child<Mouth>("head.mouth");
        EXPECT_EQ(copiedMouth.visible(), mouth.visible()) << figure << "'s mouth";
        EXPECT_EQ(copiedMouth.currentFrame(), mouth.currentFrame()) << figure << "'s voice";
        EXPECT_EQ(copiedMouth.loop().currentFrame(), mouth.loop().currentFrame()) << figure << "'s mouth";
    };
    const auto expectApart = [&](const std::string& picture) {
        const Clip& copy = cinema.root().child("cutBoxx.boxx." + picture + ".dizzy");
        // The copy's x is in the picture's own units, so the picture's scale turns it into the
        // distance seen in the cutscene: 5 at a scale of 2 is 10 apart. The side does not matter.
        const double apart = std::abs(copy.x() * cinema.root().child("cutBoxx.boxx." + picture).scaleX());
        EXPECT_GT(apart, 3) << "the copy sits on the picture at frame "
                            << cinema.number("cutBoxx.boxx.currentFrame");
        EXPECT_LT(apart, 30) << "the copy has drifted off";
    };

    cinema.stepUntil([&] { return cinema.number("cutBoxx.boxx.currentFrame") == 230; }, 300);
    expectInStep("boxx_2", "mirel");
    expectApart("boxx_2");
    cinema.run("step 40");
    expectInStep("boxx_2", "allen");
    expectApart("boxx_2");
    cinema.stepUntil([&] { return cinema.number("cutBoxx.boxx.currentFrame") == 880; }, 700);
    expectInStep("boxx_3", "allen");
    expectApart("boxx_3");

    cinema.stepUntil([&] { return cinema.root().find("cutBoxx.boxx.cnt") != nullptr; }, 300);
    cinema.run("step 100");
    expectInStep("cnt", "allen");
    // Two figures resting on their first frame would also agree, so this proves that Allen has
    // moved on during the shot.
    EXPECT_GT(cinema.root().child("cutBoxx.boxx.cnt.allen").currentFrame(), 50);
    expectApart("cnt");
}

TEST(Finale, QuitAfterAMissGoesToTheBaseWithNothingWon) {
    Cinema cinema(12);
    cinema.stepUntil([&] { return cinema.root().find("cutBoxx.boxx.cnt") != nullptr; }, 1500);
    cinema.run("step 30");
    cinema.run("tap cutBoxx.boxx.cnt.mirel.head");
    cinema.stepUntil([&] { return cinema.root().find("cutBoxx.boxx.panell") != nullptr; });
    cinema.run("step 40");
    // The panel's second button gives up, where the first one, used by the other finale test,
    // tries again.
    cinema.tap("cutBoxx.boxx.panell.mc_2.bt");
    cinema.stepUntil([&] { return cinema.root().gotoPlace == Place::Hub; }, 300);
    EXPECT_EQ(cinema.root().gotoPlace, Place::Hub);
    EXPECT_EQ(cinema.root().dialOn, 0);
    // Cinema marks a won mission with 1, so zero or less means not won.
    EXPECT_LE(cinema.root().userVars.lvl[20], 0);
    EXPECT_THAT(cinema.platform.log().errors(), testing::IsEmpty());
}

TEST(CutscenePlayer, AChainStartsAfreshAndLeavesTheSkipButtonInItsCorner) {
    Cinema cinema(1);
    cinema.run("step 20");
    // Taken before the shake begins, as the place to which the button must return.
    const std::string corner = cinema.run("bounds skipBt");
    cinema.player().shakeConstant = 14;
    // Set by hand, this chains on at once, while the picture is still shaking, instead of after
    // the whole of cutscene 1. The new picture must then stand at x 0, with no shake carried over.
    cinema.player().nextCutscene = 3;
    cinema.run("step 5");

    EXPECT_EQ(cinema.root().child("cutBoxx.boxx").symbol(), "cutscene_3");
    EXPECT_EQ(cinema.number("cutBoxx.boxx.x"), 0);
    EXPECT_EQ(cinema.run("bounds skipBt"), corner);
    EXPECT_THAT(cinema.platform.journal().entries(),
                testing::Contains(testing::HasSubstr("Cutscene played (3)")));
}

}  // namespace
}  // namespace torvane
