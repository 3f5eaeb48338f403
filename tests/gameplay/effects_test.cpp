/*
 * Sets off the blood, debris, tracers, night vision and vehicles of a mission directly, without
 * playing it. The fixture enters mission 3; a test then starts an effect or spawns a vehicle,
 * moves time on either with run("step n") or by calling one part's update() itself, and reads the
 * resulting clips and mission state. The vehicle tests put their markers on the level before they
 * spawn anything.
 */
#include <gtest/gtest.h>

#include "gameplay/mission.h"
#include "gameplay/vehicles/car.h"
#include "gameplay/vehicles/helicopter.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

/// Mission 3 with its loop left alone, so that a test steps only the part that it is about.
class EffectsTest : public testing::Test, protected DrivenGame {
protected:
    EffectsTest() {
        openTitle();
        root().lvl = 3;
        root().gotoGameplay();
        run("step 2");
    }

    Mission& mission() const { return Mission::of(root()); }
    MissionState& state() const { return root().mission; }
    Clip& slot(std::string_view name) const { return root().child("cnt").child(name); }

    void placeMarker(std::string name, Point at, double scale) const {
        Clip& marker = mission().level().add("EnemyPosi", std::move(name));
        marker.setPosition(at);
        marker.setScale(scale);
    }

    /// The number of frames that it took.
    int moveVehiclesUntil(const std::function<bool()>& done) const {
        // Asks done() before the first update, so a condition that already holds gives 0; one that
        // never comes gives 1000 instead of hanging.
        int frames = 0;
        for (; !done() && frames < 1000; ++frames) mission().vehicles.update();
        return frames;
    }
};

using VehiclesTest = EffectsTest;

TEST_F(EffectsTest, AFullPoolRestartsItsOldestSlot) {
    // Three bursts fill the pool, so the fourth must take over blood_1. The ten steps let the
    // splashes run past frame 9, which tells a restarted one, at frame 1, from blood_2, which
    // played on.
    for (const double x : {100, 200, 300}) mission().effects.bloodBurst({x, 0}, 1);
    run("step 10");
    mission().effects.bloodBurst({400, 0}, 1);

    EXPECT_EQ(slot("blood_1").x(), 400);
    EXPECT_EQ(slot("blood_1.splash").currentFrame(), 1);
    EXPECT_GT(slot("blood_2.splash").currentFrame(), 9);
    run("step 45");
    EXPECT_FALSE(slot("blood_1.splash").visible());
    EXPECT_FALSE(slot("blood_1.spray").visible());
}

TEST_F(EffectsTest, StoppedTimeHoldsDebrisAndFireButNotTracers) {
    mission().effects.partsGo(1, {800, 400}, 1, {}, Debris::Shards);
    mission().effects.tracerGo({0, 0}, {600, 0});
    const Point thrownFrom = slot("part_1.boxx").position();
    const double flame = number("cnt.lvl.fire_1.flameStade");

    // With time stopped, five updates leave the debris and the flame as they were, but the tracer
    // still runs out and hides.
    state().run.slowmotion = 0;
    for (int frame = 0; frame < 5; ++frame) mission().effects.update();
    EXPECT_EQ(slot("part_1.boxx").y(), thrownFrom.y);
    EXPECT_EQ(number("cnt.lvl.fire_1.flameStade"), flame);
    EXPECT_FALSE(slot("bramBullet_1").visible());

    state().run.slowmotion = 1;
    run("step 10");
    EXPECT_LT(slot("part_1.boxx").y(), thrownFrom.y);
    run("step 70");
    EXPECT_FALSE(slot("part_1").visible());
}

TEST_F(EffectsTest, NightVisionLightsTheSceneOnlyThroughTheScope) {
    mission().level().add(std::make_shared<Clip>(), "nightvision_1");
    const Clip& lit = mission().level().add(std::make_shared<Clip>(), "nightvision_2");
    state().scenery.nightvision = 0.95;

    for (const bool scopeUp : {true, false}) {
        state().view.zoomOn = scopeUp;
        // Nothing steps between the passes, so the blood_1 shown in the first has to be hidden by
        // the second.
        mission().effects.bloodBurst({}, 1);
        mission().effects.updateNightVision();
        EXPECT_EQ(lit.visible(), scopeUp);
        EXPECT_EQ(root().child("nightvisionBoxx.boxx_1").visible(), scopeUp);
        EXPECT_EQ(slot("blood_1").visible(), scopeUp);
    }
}

TEST_F(VehiclesTest, ACarPullsUpAndItsSoldiersPatrolFromBehindIt) {
    placeMarker("pCar_1", {1900, 700}, 0.3);
    placeMarker("pCar_2", {800, 800}, 0.5);
    state().vehicles.posi_nb = 50;
    mission().vehicles.carSpawn(1, 2, 1, 2);
    const Car& car = mission().level().child<Car>("car_1");

    moveVehiclesUntil([&] { return car.stade == Car::Stade::Parked; });
    run("step 2");
    EXPECT_LT(distance(car.position(), {800, 800}), 60);
    // The size is that of the marker pCar_2, where the car parked; the minus sign means that it is
    // mirrored.
    EXPECT_NEAR(car.scaleX(), -0.5, 0.01);
    EXPECT_TRUE(state().player.energyOn);
    EXPECT_EQ(state().vehicles.en_nb, 3);

    const Person& soldier = mission().level().person(2);
    EXPECT_TRUE(soldier.alerted);
    // He starts out of sight, level with the car and at a lower depth, and takes up a patrol
    // position only later.
    EXPECT_EQ(soldier.x(), car.x());
    EXPECT_LT(soldier.depth(), car.depth());
    run("step 20");
    EXPECT_TRUE(soldier.posi == 54 || soldier.posi == 55) << soldier.posi;
}

TEST_F(VehiclesTest, AHelicopterTakesOffFiresSmokesAndBurns) {
    placeMarker("pH_1", {800, 500}, 0.4);
    placeMarker("pHide_1", {}, 1);
    // Read before the crash, which adds a fire under the next number.
    const int fires = state().scenery.fireMax;
    mission().vehicles.helicoSpawn(1, 3, 700);
    const auto& helicopter = mission().level().child<Helicopter>("helico_1");

    // Each call counts from 0 again: the bullet count reaches 2 after 122 frames and 3 only 4
    // frames later.
    EXPECT_EQ(moveVehiclesUntil([&] { return state().people.enBullet_nb == 2; }), 122);
    EXPECT_EQ(moveVehiclesUntil([&] { return state().people.enBullet_nb == 3; }), 4);
    EXPECT_EQ(helicopter.stade, Helicopter::Stade::Flying);
    EXPECT_FALSE(slot("smoke_1").visible());

    const Point hull = helicopter.matrix().map(Point{0, -100});
    mission().impacts.bulletImpact(hull, 100);
    mission().vehicles.update();
    EXPECT_EQ(helicopter.energy, 200);
    EXPECT_TRUE(slot("smoke_1").visible());

    // Of the 200 left, the first hit takes 100 and returns true; the second uses up the rest and
    // returns false.
    EXPECT_TRUE(mission().vehicles.hitHelicopter(1, 100));
    EXPECT_FALSE(mission().vehicles.hitHelicopter(1, 100));
    moveVehiclesUntil([&] { return helicopter.stade == Helicopter::Stade::Burning; });
    // The wreck comes to rest at the height given to helicoSpawn as its third argument.
    EXPECT_EQ(helicopter.y(), 700);
    EXPECT_EQ(helicopter.currentFrame(), 12);
    EXPECT_EQ(mission().level().child(numbered("fire", fires + 1)).depth(), 3);
    run("step 5");
}

}  // namespace
}  // namespace torvane
