// The HUD, its panels and the tutorials, played by touch in mission 10, which has wind and distance.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/mission.h"
#include "shell/mission/lessons.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

// Each test begins in mission 10, ten steps after the mission was asked for. Tutorials 1 to 9 are
// marked done before it starts, so that no lesson interrupts a test until awaitLesson calls for
// one.
class HudTest : public testing::Test, protected DrivenGame {
protected:
    HudTest() {
        openTitle();
        for (int number = 1; number <= 9; ++number) save().tuto[number] = Tutorial::Done;
        save().lvl[2] = save().lvl[3] = 1;
        root().lvl = 10;
        root().gotoGameplay();
        run("step 10");
    }

    SaveRecord& save() const { return root().userVars; }
    MissionState& state() const { return root().mission; }
    // A new LessonOverlay is built for each question, so the answer comes from the game's present
    // state and nothing has to be kept up to date between steps.
    Lesson lesson() const { return LessonOverlay(root()).lesson(); }
    bool shows(MenuScreen panel) const { return root().shows(Place::Mission, panel); }

    void press(const std::string& button) { tap("interr.panell.boxx." + button); }
    // The five steps give the game time to act on the key before the caller checks the result.
    void key(const std::string& name) {
        run("key " + name);
        run("step 5");
    }

    // The energy is drained and the mission left to notice it by itself, so the loss takes the
    // same course as in play. The forty further steps pass before a test touches the panel.
    void lose() {
        state().player.energy = 0;
        stepUntil([this] { return shows(MenuScreen::MissionFailed); });
        run("step 40");
    }

    // A restart must already have been asked for when this is called. A failed ASSERT here leaves
    // only this method, and the calling test goes on.
    void awaitRestart() {
        ASSERT_EQ(root().gotoPlace, Place::Loading);
        stepUntil([this] { return shows(MenuScreen::Bar); });
    }

    // Makes the lesson due again, whatever its record says, and steps until it is the current one.
    // What brings a lesson up, such as the weapon mode for Assault, has to be set by the test
    // first.
    void awaitLesson(Lesson wanted) {
        save().tuto[wanted] = Tutorial::NotShown;
        stepUntil([&] { return lesson() == wanted; });
    }
};

TEST_F(HudTest, PauseHoldsTheMissionThroughTheOptionsAndResumes) {
    press("mc_0");
    ASSERT_TRUE(shows(MenuScreen::Pause));
    // Read once the menu is open, so that the exact comparison below proves that no mission time
    // passed in the menu, in the options or on the way back.
    const double played = state().run.timeLaps;
    press("mc_4");
    ASSERT_TRUE(shows(MenuScreen::Options));
    key("back");
    EXPECT_EQ(state().run.timeLaps, played);
    EXPECT_FALSE(root().child("interr.gameplay").visible());

    press("mc_1");
    EXPECT_TRUE(shows(MenuScreen::Bar));
    EXPECT_GT(state().run.timeLaps, played);
}

TEST_F(HudTest, AnAttemptCostsOneStaminaAndWithoutAnyRetryLeadsToTheMap) {
    save().stamina = 1;
    save().staminaTimer = Timers::staminaTimerSt;
    lose();
    EXPECT_EQ(save().stamina, 0);
    // The bare command is used here in place of press, and gotoPlace is read straight after the
    // touch.
    run("tap interr.panell.boxx.mc_1");
    EXPECT_EQ(root().gotoPlace, Place::Hub);
    EXPECT_EQ(root().fromDirectMission, 10);
}

TEST_F(HudTest, AHintPausesForMirelsCallAndThenMarksATarget) {
    tap("interr.gameplay.hints.count");
    ASSERT_TRUE(shows(MenuScreen::HintOffer));
    press("mc_2");
    // A new save holds two hints, as the test of the second loss shows, so 1 means that this one
    // has been spent.
    EXPECT_EQ(save().hints, 1);
    EXPECT_TRUE(root().pausedd);
    EXPECT_TRUE(root().child("interr.dialBoxx.boxx").visible());

    // Long enough for the call to play out. The pause must then be lifted, the call's clip gone
    // and the hint button replaced by the marker on the target.
    run("step 130");
    EXPECT_FALSE(root().pausedd);
    EXPECT_EQ(root().find("mirelCbAnim"), nullptr);
    EXPECT_FALSE(root().child("interr.gameplay.hints").visible());
    EXPECT_TRUE(root().child("interr.gameplay.hintTarget").visible());
}

TEST_F(HudTest, TheSecondLossOffersAHintAndTheMenuKeyNeverStrandsThePlayer) {
    lose();
    // On the failure panel the menu key must change nothing: the panel stays, and its retry button
    // still works.
    key("menu");
    ASSERT_TRUE(shows(MenuScreen::MissionFailed));
    press("mc_1");
    awaitRestart();

    lose();
    // After the first loss this button restarted at once; after the second it opens the hint
    // offer. The menu key then declines the offer and goes on to the restart, with both hints
    // kept.
    press("mc_1");
    ASSERT_TRUE(shows(MenuScreen::HintOffer));
    key("menu");
    awaitRestart();
    EXPECT_EQ(save().hints, 2);
}

TEST_F(HudTest, TheFireLessonLeavesWithTheScopeAndEndsWithAShot) {
    awaitLesson(Lesson::Fire);
    // Only the x is taken from the slider. The tap at height 90 makes the lesson go away without
    // counting as learnt, and the tap at 200 lets it come back.
    const Point slider = Mission::of(root()).zones().zoomSlider();
    driver.tap({slider.x, 90});
    run("step 5");
    EXPECT_EQ(lesson(), Lesson::None);
    EXPECT_EQ(save().tuto[Lesson::Fire], Tutorial::NotShown);

    driver.tap({slider.x, 200});
    awaitLesson(Lesson::Fire);
    // Ninety idle steps show that the lesson doesn't run out by itself; the shot is what marks it
    // done.
    run("step 90");
    EXPECT_EQ(lesson(), Lesson::Fire);
    tap("interr.gameplay.shoot");
    EXPECT_EQ(save().tuto[Lesson::Fire], Tutorial::Done);
}

TEST_F(HudTest, TheWindLessonRevealsTheGaugeAtAFlagAndEndsWhenItMatches) {
    awaitLesson(Lesson::Wind);
    const Clip& gauge = root().child("interr.gameplay.gages.gage_1");
    run("step 2");
    EXPECT_FALSE(gauge.visible());

    // The view is steered directly through mousePosi, without a drag, to half of the flag's
    // position. The gauge has to appear while the lesson is still running.
    state().view.mousePosi = root().child("cnt.lvl.flag_1").position() / 2;
    run("step 60");
    EXPECT_TRUE(gauge.visible());
    EXPECT_EQ(lesson(), Lesson::Wind);

    // Two strokes, each 60 to the right at height 180. The steps after every touch event let the
    // game see down, move and up one after the other, not as a single change.
    for (int stroke = 0; stroke < 2; ++stroke) {
        for (const char* touch : {"down 0 40 180", "move 0 100 180", "up 0"}) {
            run(touch);
            run("step 2");
        }
    }
    run("step 35");
    EXPECT_EQ(save().tuto[Lesson::Wind], Tutorial::Done);
}

TEST_F(HudTest, ANoticeThatEndsUnderThePauseMenuLeavesTheMissionPaused) {
    // Mission 10 is switched to this mode by hand, since the Assault lesson would not come up
    // without it.
    state().run.mode = WeaponClass::Assault;
    awaitLesson(Lesson::Assault);
    EXPECT_TRUE(root().pausedd);
    key("menu");
    key("menu");
    // The notice runs out during these steps, beneath the menu. It had paused the game itself, so
    // its end must not lift the pause that the menu still needs.
    run("step 200");
    EXPECT_EQ(save().tuto[Lesson::Assault], Tutorial::Done);
    EXPECT_TRUE(shows(MenuScreen::Pause));
    EXPECT_TRUE(root().pausedd);
}

TEST_F(HudTest, StarsFollowTheKills) {
    for (int star = 1; star <= 3; ++star) state().special.shootoutReach[star] = star * 10;
    // The goals are 10, 20 and 30 kills. At 9 the text still counts towards the first; at 10 the
    // star is earned and the text moves on to 20; at 30 no goal is left and the bare count stands.
    // Dividing by ten, rounded down, gives the stars: 0, 1, 2 and 3.
    const std::pair<int, std::string> rows[]{{9, "9 / 10"}, {10, "10 / 20"}, {29, "29 / 30"}, {30, "30"}};
    for (const auto& [kills, shown] : rows) {
        state().people.enemiesKilled = kills;
        // No step is run between the cases, so the HUD is refreshed by hand before it is read.
        Mission::of(root()).hud.update();
        EXPECT_EQ(text("interr.gameplay.stars.txx_1.text"), shown);
        EXPECT_EQ(Mission::of(root()).hud.starsReached(), kills / 10);
    }
}

/// Where the fitted screen puts the HUD's pieces: a new objective is announced within the lens, and the
/// stamina counter stays off the scope, on the squarest and the widest screens, with a long language.
TEST(HudLayout, TheAnnouncementStaysInTheLensAndTheStaminaCounterOffTheScope) {
    // Distances are measured from this point on the stage: the announcement must stay within 210
    // of it, the counter more than 245 away.
    constexpr Point middle{400, 240};
    constexpr double lens = 210;
    constexpr double scopeRing = 245;
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{2400, 1080}}) {
        DrivenGame game({.size = size, .locale = "ru"});
        game.openTitle();
        for (int number = 1; number <= 9; ++number) game.root().userVars.tuto[number] = Tutorial::Done;
        game.root().lvl = 3;
        game.root().gotoGameplay();
        game.stepUntil([&] { return game.root().mission.objectives.obViewTimer > 0; }, 900);
        game.driver.step();

        const Clip& overlay = game.root().child("interr");
        // The clip's name carries the number of the mission part, so the banner measured is that
        // of the current objective.
        const Rect banner =
            overlay.child(numbered("ob.mc", game.root().mission.objectives.lvlPart) + ".body").stageBounds();
        const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
        // The ends at half height and the middle of the top edge are measured; the corners of the
        // box are not.
        for (const Point end : {Point{banner.left, banner.centre().y}, Point{banner.right, banner.centre().y},
                                Point{banner.centre().x, banner.top}})
            EXPECT_LE(distance(end, middle), lens) << shape;

        const Clip& counter = overlay.child("gameplay.staminaBoxx");
        const Rect box = counter.stageBounds();
        ASSERT_TRUE(counter.visible());
        // Clamping the centre to the box gives the point of the box nearest to it. A box from 700
        // to 780 across and 20 to 60 down gives (700, 60), about 350 away and so clear of the
        // ring.
        const Point nearest{std::clamp(middle.x, box.left, box.right),
                            std::clamp(middle.y, box.top, box.bottom)};
        EXPECT_GT(distance(nearest, middle), scopeRing) << shape;
        // The intersection equals the box only if no part of the box lies off the screen.
        EXPECT_TRUE(game.root().rd.visible.intersection(box) == box) << shape;
    }
}

TEST(HudFit, TheObjectiveFlashRunsAlongEveryEdgeOfTheScreen) {
    // Sized to the cover box, its band fell off two edges and stood as flat bars on the other two.
    for (const PixelSize device : {PixelSize{1024, 768}, PixelSize{1920, 1080}, PixelSize{2400, 1080}}) {
        DrivenGame game(PlatformOptions{.size = device});
        game.openTitle();
        game.root().lvl = 3;
        game.root().gotoGameplay();
        game.run("step 2");
        Clip& flash = game.root().child("interr.fx");
        // The flash is held on one frame, so that its bounds don't depend on how far it has
        // played.
        flash.gotoAndStop(12);

        const Rect drawn = flash.stageBounds();
        const Rect& screen = game.root().rd.visible;
        EXPECT_THAT((std::vector{drawn.left, drawn.top, drawn.right, drawn.bottom}),
                    testing::Pointwise(testing::DoubleNear(0.01),
                                       {screen.left, screen.top, screen.right, screen.bottom}))
            << device.width << " x " << device.height;
    }
}

}  // namespace
}  // namespace torvane
