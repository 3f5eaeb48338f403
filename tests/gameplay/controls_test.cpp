/*
 * Plays missions through simulated fingers and checks what the scope, trigger, reload, slider and
 * gauges make of them. A test presses at points taken from TouchZones, steps the driver so that
 * the mission acts on the press, then reads the mission state; some write that state first to set
 * a scene. Zones built without a margin serve the default screen, while other screen sizes need
 * their own margin.
 */
#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

struct Controlled : testing::Test, MissionGame {
    Controlled() { startInControl(3); }

    const TouchZones zones{};
    int shots() const { return state().shots.bulletsShot; }

    void hold(Point point, int ticks, int finger = 0) {
        driver.down(finger, point);
        driver.step(ticks);
    }
    void release(int finger = 0) {
        driver.up(finger);
        driver.step();
    }
};

TEST(TouchZones, DoNotOverlapOnAnyScreen) {
    for (const Point margin : {Point{}, Point{133, 0}, Point{0, 60}}) {
        const TouchZones z{margin};
        // The order counts: the first five are also checked against the drag zone, while pause,
        // wind and distance, from index 5 on, may lie over it.
        const std::vector<Rect> zones{z.zoom(5),      z.reload(), z.nightVision(), z.trigger(),
                                      z.assistance(), z.pause(),  z.wind(),        z.distance()};
        for (std::size_t a = 0; a < zones.size(); ++a) {
            for (std::size_t b = 0; b < a; ++b) EXPECT_FALSE(zones[a].intersects(zones[b])) << a << ' ' << b;
            EXPECT_TRUE(a >= 5 || !zones[a].intersects(z.drag())) << a;
        }
    }
}

TEST_F(Controlled, AClickBetweenTwoTicksFiresAndReloads) {
    const auto click = [&](Point point) {
        // No tick passes between down and up, so the press must count although the finger is gone
        // when the mission next steps.
        driver.down(0, point);
        driver.up(0);
        driver.step(2);
    };
    click(zones.triggerButton());
    EXPECT_EQ(shots(), 1);
    click(zones.reloadButton());
    EXPECT_TRUE(state().weapon.beingReloaded());
}

TEST_F(Controlled, TheTriggerFiresOnReleaseUnlessTheFingerSlidesOffOrTheGunIsCooling) {
    hold(zones.triggerButton(), 3);
    driver.move(0, zones.triggerButton() - Point{0, 70});
    driver.step();
    release();
    EXPECT_EQ(shots(), 0);

    // Seven ticks are too few to slow time, so slowmotion is still 1, and the shot waits for the
    // release.
    hold(zones.triggerButton(), 7);
    EXPECT_EQ(shots(), 0);
    EXPECT_EQ(state().run.slowmotion, 1);
    release();
    EXPECT_EQ(shots(), 1);

    // Too soon after the shot: the tap is dropped, not saved up, as the count is still 1 sixty
    // ticks later.
    driver.tap(zones.triggerButton());
    driver.step(60);
    EXPECT_EQ(shots(), 1);
}

TEST_F(Controlled, HoldingTheTriggerSlowsTimeAndInTheEndShakesTheAim) {
    const double before = state().run.timeLaps;
    hold(zones.triggerButton(), 30);
    EXPECT_EQ(state().run.slowmotion, 0.1);
    // Time slowed to a tenth leaves this counter alone: 30 ticks add 30, not 3.
    EXPECT_EQ(state().run.timeLaps, before + 30);
    EXPECT_LE(state().view.shake, 0);
    // Brings the hold to 230 ticks in all; the shake, not above 0 at tick 30, is now about 128.
    driver.step(200);
    EXPECT_EQ(state().controls.slowmotionCooling, 178);
    EXPECT_NEAR(state().view.shake, 128, 1);
}

TEST_F(Controlled, AStrayFingerOnTheRightLocksTheControlsUntilItLifts) {
    // Finger 1 keeps the stray spot while finger 0 taps the trigger; the same tap fires once
    // finger 1 is up.
    hold({670, 180}, 2, 1);
    driver.tap(zones.triggerButton());
    EXPECT_EQ(shots(), 0);
    release(1);
    driver.tap(zones.triggerButton());
    EXPECT_EQ(shots(), 1);
}

TEST_F(Controlled, DraggingMovesTheAimByTheZoomsFactorAndKeepsItInTheLevel) {
    state().view.zoom = state().view.zoomMax;
    mission().camera.zoomCheck();
    const Point before = state().view.mousePosi;
    hold({300, 200}, 1);
    driver.move(0, {260, 220});
    driver.step();
    // The finger went (-40, 20) and the aim half of that at this zoom. The outer brackets keep the
    // comma inside Point{} from splitting the macro's arguments.
    EXPECT_EQ(state().view.mousePosi, (before + Point{-20, 10}));
    driver.move(0, {260, 5000});
    driver.step();
    EXPECT_EQ(state().view.mousePosi.y, 480);
}

TEST_F(Controlled, TheSliderLowersTheScopeAndTheTriggerRaisesItWithoutFiring) {
    driver.tap(zones.zoomSlider() - Point{0, 120});
    EXPECT_FALSE(state().view.zoomOn);
    EXPECT_EQ(root().child("cnt").toStage(levelSize / 2), screenCentre);
    driver.tap(zones.triggerButton());
    driver.step();
    EXPECT_TRUE(state().view.zoomOn);
    EXPECT_EQ(root().child("cnt").scaleX(), state().view.zoomed);
    EXPECT_EQ(shots(), 0);
}

// The lowered scope shows the scene at a size of its own, but keeps to the bounds of the raised one: on a
// tall screen it rests on the scene's floor, and only where those bounds leave no room across does it centre.
TEST(Overview, KeepsToTheRaisedScopesBoundsOnEveryScreen) {
    constexpr struct {
        PixelSize size;
        Point world;
    } cases[] = {
        {{800, 480}, {-80, -48}},
        {{1024, 768}, {-200, -84}},
        {{1920, 1080}, {-112, -67.2}},
        {{2400, 1080}, {-240, -144}},
    };
    for (const auto& [size, world] : cases) {
        MissionGame game(1, {.size = size});
        game.startInControl(3);
        const TouchZones zones{{game.root().rd.adjustX, game.root().rd.adjustY}};
        game.driver.tap(zones.zoomSlider() - Point{0, 120});
        game.driver.step();
        ASSERT_FALSE(game.state().view.zoomOn);
        const Point shown = game.root().child("cnt").position();
        EXPECT_NEAR(shown.x, world.x, 0.01) << size.width << " x " << size.height;
        EXPECT_NEAR(shown.y, world.y, 0.01) << size.width << " x " << size.height;
    }
}

TEST_F(Controlled, AReloadLowersTheScopeAndComesBackToTheAim) {
    state().view.mousePosi = {100, 50};
    state().weapon.mag = 0;
    driver.tap(zones.triggerButton());
    EXPECT_EQ(shots(), 0);

    driver.tap(zones.reloadButton());
    // The scope stays down and the magazine empty for these sixty ticks; both change within the
    // next six.
    driver.step(60);
    EXPECT_FALSE(state().view.zoomOn);
    EXPECT_EQ(state().weapon.mag, 0);
    driver.step(6);
    EXPECT_TRUE(state().view.zoomOn);
    EXPECT_EQ(state().weapon.mag, 3);
    EXPECT_EQ(state().view.mousePosi, (Point{100, 50}));
}

/// Holds the sight on a point of the level at a zoom, as long as it takes the bubble to pick something.
BubbleSubject bubbleOn(MissionGame& game, Point inLevel, double zoom, int ticks) {
    ViewState& view = game.state().view;
    view.zoom = zoom;
    // The aim is kept in half level units: a level point (800, 400) is written as (400, 200).
    view.mousePosi = inLevel / 2;
    game.mission().camera.zoomCheck();
    for (int tick = 0; tick < ticks; ++tick) {
        // Set again before every tick, so that nothing a step does to the aim carries over.
        view.mousePosi = inLevel / 2;
        game.driver.step();
        // Stops at whatever is picked first, wanted or not, and leaves the comparison to the
        // caller.
        if (game.state().gauges.gageCercleTypee != BubbleSubject::Nothing) break;
    }
    return game.state().gauges.gageCercleTypee;
}

TEST(Gauges, ReadTheWindOnAFlagsClothAtTheWeakestAndTheStrongestZoom) {
    int read = 0;
    for (const int mission : {10, 12, 15, 103, 104, 110, 111, 112}) {
        MissionGame game;
        game.equipFullyUpgraded(17);
        game.startInControl(mission);
        if (!game.state().gauges.wind.inPlay()) continue;
        const ViewState& view = game.state().view;
        for (int number = 1; number <= game.state().scenery.flagMax; ++number) {
            const Clip& flag = game.level().child(numbered("flag", number));
            if (flag.currentFrame() != 2 || !flag.visible()) continue;
            for (const double zoom : {view.zoomMin + 0.05, view.zoomMax}) {
                game.mission().camera.zoomCheck();
                // Measured on the stage and mapped back to the level, the units in which bubbleOn
                // takes its point.
                const Point cloth = game.level().fromStage(flag.child("boxx").stageBounds().centre());
                EXPECT_EQ(bubbleOn(game, cloth, zoom, 30), BubbleSubject::Flag)
                    << "flag " << number << " of mission " << mission << " at zoom " << zoom;
                EXPECT_EQ(game.state().gauges.gageCercleNb, number);
                ++read;
            }
        }
    }
    // Missions and flags may be skipped above, so this guards against a loop that checked nothing:
    // at least ten flags, at two zooms each.
    EXPECT_GE(read, 2 * 10);
}

TEST(Gauges, AreDraggedWithoutMovingTheAimAndCorrectTheShot) {
    MissionGame game;
    game.startInControl(10);
    const Point aim = game.state().view.mousePosi;
    for (const Point gauge : {TouchZones{}.windGauge(), TouchZones{}.distanceGauge()}) {
        game.driver.down(0, gauge - Point{40, 0});
        game.driver.step();
        game.driver.move(0, gauge + Point{40, 0});
        game.driver.step();
        game.driver.up(0);
        game.driver.step();
    }
    EXPECT_EQ(game.state().view.mousePosi, aim);
    EXPECT_EQ(game.state().gauges.wind.shownSetting(), 20);
    EXPECT_EQ(game.state().gauges.distance.shownSetting(), 100);

    // Worked out before the shot, from the view as it is aimed: 40 right of and 60 below the
    // screen's centre, turned into level units.
    const Point expected = game.mission().camera.toLevel(screenCentre + Point{120 - 80, 80 - 20});
    game.driver.tap(TouchZones{}.triggerButton());
    // The bullet is still flying after these 13 ticks; its landing point is read only after one
    // more.
    game.driver.step(13);
    EXPECT_TRUE(game.mission().gun.bulletInFlight());
    game.driver.step();
    EXPECT_LT(distance(game.state().shots.lastBullet, expected), 2);
}

}  // namespace
}  // namespace torvane
