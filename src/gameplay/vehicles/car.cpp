/*
 * Drives a car from one marker to another, brakes it and lets its soldiers out one at a time.
 * stade leads through driving, braking and unloading to parked; update runs the step for the
 * current stage, which may change speed, and roll then applies it to the car and its wheels.
 * setOff needs posi, posiGo and typee to be set. Soldiers and their waypoints are numbered from
 * counters in the mission state, which the cars share.
 */
#include "gameplay/vehicles/car.h"

#include "gameplay/level.h"
#include "gameplay/measures.h"
#include "shell/game_root.h"
#include "shell/mission/field_list.h"
#include "stage/random.h"

namespace torvane {
namespace {

// Lengths and speeds are those of a car of scale 1.
constexpr double cruisingSpeed = 30;
constexpr double brakingDistance = 40;
constexpr double groundBelowOrigin = 40;

constexpr int soldierSlots = 8;
constexpr double soldierScale = 0.8;
constexpr double patrolWait = 90;

/// Degrees for each unit driven.
double wheelSpin(CarType type) {
    switch (type) {
        case CarType::PickUp: return 1;
        case CarType::Van: return 2;
        case CarType::Saloon: break;
    }
    return 4;
}

}  // namespace

Level& Car::level() const {
    return *ancestor<Level>();
}

Clip& Car::marker(int number) const {
    return level().child(numbered("pCar", number));
}

void Car::setOff() {
    const Clip& start = marker(posi);
    gotoAndStop(2);
    setDepth(start.depth());
    setPosition(start.position());
    setScaleX(start.scaleX());
    setScaleY(start.scaleY());
    // Measured after the move to the start, since drive divides by it to tell how much of the way
    // is left.
    scaleDistStart = manhattan(marker(posiGo).position() - position());
    root().sfxGo(typee == CarType::Van ? Sfx::VanArrives : Sfx::CarArrives);
}

void Car::update(double slowmotion) {
    // These are separate tests, so a stage that ends hands over to the next within the same call.
    if (stade == Stade::Driving) drive();
    if (stade == Stade::Braking) brake(slowmotion);
    if (stade == Stade::Unloading) unload(slowmotion);
    roll(slowmotion);
}

void Car::drive() {
    const Clip& goal = marker(posiGo);
    if (distance(position(), goal.position()) <= brakingDistance * scaleY()) {
        stade = Stade::Braking;
        child("boxx").play();
        root().sfxGo(Sfx::CarBrakes);
        return;
    }
    const Point left = goal.position() - position();
    speed = velocityAlong(left, cruisingSpeed * scaleY());
    side = speed.x >= 0 ? 1 : -1;
    // Runs from the start's scale to the goal's: between 0.4 and 0.8, with half the way left, it
    // gives 0.6. If start and goal coincide, the distance test above brakes first and nothing is
    // divided by 0.
    setScaleY(std::lerp(goal.scaleY(), marker(posi).scaleY(), manhattan(left) / scaleDistStart));
    setScaleX(scaleY() * side);
}

void Car::brake(double slowmotion) {
    // At full speed a fifth is lost on each call: from 30 across it takes 19 calls to get to 0.5
    // or less.
    speed = speed * (1 - 0.2 * slowmotion);
    if (std::abs(speed.x) > 0.5) return;
    speed = {};
    stade = Stade::Unloading;
    setDepth(marker(posiGo).depth());
}

void Car::unload(double slowmotion) {
    if (!runOut(timer, slowmotion)) return;
    timer = random().between(15, 30);
    letSoldierOut();
    if (--enemies <= 0) stade = Stade::Parked;
    child(random().chance(0.5) ? "boxx.door_1" : "boxx.door_2").gotoAndPlay(2);
}

void Car::roll(double slowmotion) {
    moveBy(speed * slowmotion);
    for (const char* path : {"boxx.wheel_1.boxx", "boxx.wheel_2.boxx"}) {
        Clip& wheel = child(path);
        // The sign is dropped because a car facing left is mirrored, which already reverses the
        // turn.
        wheel.setRotation(wheel.rotation() + std::abs(speed.x) * wheelSpin(typee) * slowmotion);
    }
}

/// Adds a waypoint behind the car and two more to pace between, and gives the number of the first.
int Car::layPatrol() {
    MissionState& state = root().mission;
    const int first = state.vehicles.posi_nb;
    const double lead = (typee == CarType::Van ? 600 : 200) * side;
    for (const double ahead : {0.0, lead + random().between(-350, 350), lead + random().between(-350, 350)}) {
        Clip& waypoint = level().add("EnemyPosi", numbered("p", state.vehicles.posi_nb++));
        waypoint.setDepth(depth());
        waypoint.setPosition(position() + Point{ahead, groundBelowOrigin} * scaleY());
        waypoint.setScale(soldierScale * scaleY());
    }
    // With first at 12, 12 leads to 13 or 14, and those two lead to each other; none of these
    // links goes back to 12, the spot behind the car.
    state.people.posi.link(first, first + random().pick(1, 2), 10);
    state.people.posi.link(first + 1, first + 2, patrolWait);
    state.people.posi.link(first + 2, first + 1, patrolWait);
    return first;
}

void Car::letSoldierOut() {
    // Cars draw on the same eight slots in turn, so a ninth soldier takes over the slot of the
    // first.
    Person& soldier = level().person(takeTurn(root().mission.vehicles.en_nb, soldierSlots));
    soldier.reenter(layPatrol());
    soldier.posiTimer = 5;
    soldier.canCrouch = false;
    if (!ally) soldier.alerted = true;
}

void Car::expose(Fields& fields) {
    Clip::expose(fields);
    EXPOSE_FIELDS(fields, stade, typee, posi, posiGo, enemies, ally, timer, speed, side, scaleDistStart);
}

}  // namespace torvane
