/*
 * Runs a car along a route of frames, stops it when a tyre is hit, and sends it on once the wheel
 * is mended. carTireHited links the parts: watchTyres sets it, drive slows the car while it isn't
 * 0, and steerDriver clears it so that the car pulls away. The stop in between has its own clock,
 * which lets the two men out, waits for the bag to be tagged and sees them back in. applyRules
 * spreads the alarm and moves the car whatever the stage.
 */
#include "missions/mission_06.h"

#include <utility>

#include "shell/mission/field_list.h"
#include "stage/random.h"

namespace torvane {
namespace {

enum Stade { Driving = 1, Braking, Stopped };
enum Actor { RearTyre = 1, FrontTyre, Bodywork, Bag };
enum Slot { Driver = 1, Passenger };
enum Place { DriversDoor = 1, Kerb, PassengersDoor = 4, OpeningTrunk = 7, AtWheel, ClosingTrunk };
enum BagFrame { InReach = 1, ShutAway, Tagged };

constexpr double endOfRoute = 1500;
/// The stop's clock waits here for the bag to be tagged.
constexpr double waitForTag = 250;

}  // namespace

void Mission6::lvlStart() {
    enterStage(Driving);
    watchActors(RearTyre, Bag);
    openTrunk(false);
}

void Mission6::runStages() {
    if (aa.stade == Driving) {
        countUp();
        if (at(5)) startObjective(1);
        if (at(150)) {
            carOn = true;
            root().sfxGo(Sfx::CarArrives);
        }
        watchTyres();
    }
    if (aa.stade == Braking && carSpeed <= 0) {
        finishObjective(1);
        startObjective(2);
        enterStage(Stopped);
    }
    if (aa.stade == Stopped) runStop();
}

void Mission6::watchTyres() {
    for (const int tyre : {RearTyre, FrontTyre}) {
        // A car that never set off could never reach the end of its route.
        if (!carOn) takeHit(tyre, ActorHit::Watched);
        // The rear tyre is tested first and the loop ends at one hit, so only one wheel goes flat.
        if (!struck(tyre)) continue;
        root().sfxGo(Sfx::CarBrakes);
        // Must come before setFlat, which finds the wheel by this number.
        carTireHited = tyre;
        setFlat(true);
        if (tyre == FrontTyre) waypoint(AtWheel).moveBy({75, 0});
        aa.stade = Braking;
        return;
    }
}

void Mission6::runStop() {
    countUp(slowmotion());
    const int now = roundHalfUp(aa.timer);
    // In slow motion several frames can round to the same whole number. Only the first of them
    // goes on, so a timed step isn't repeated.
    if (std::exchange(timerDebug, now) == now) return;

    playBeats({{.at = 1, .line = 80},
               {.at = 85, .line = 81},
               {.at = 200, .line = 82},
               {.at = 250, .line = Beat::hush},
               {.at = 280, .line = 83},
               {.at = 310, .line = 84},
               {.at = 390, .line = Beat::hush}});
    letOccupantsOut();
    if (at(280)) finishObjective(2);
    // Comes after the beats, so those at 250 are played but those at 280 wait until the bag is
    // hit. The steering below goes on meanwhile.
    if (!struck(Bag)) aa.timer = std::min(aa.timer, waitForTag);
    // The men step out at the same doors where they later get in. Waiting until 200 keeps them
    // from being taken for returning as soon as they are out.
    if (aa.timer < 200) return;
    steerPassenger();
    steerDriver();
}

void Mission6::letOccupantsOut() {
    // The waypoints are laid out relative to the car, so they are shifted once, to where it
    // stopped, before the driver enters at 60.
    if (at(55)) {
        for (int place = DriversDoor; place <= ClosingTrunk; ++place)
            waypoint(place).moveBy(body().position());
    }
    if (at(60)) {
        person(Driver).enter({.posi = DriversDoor, .weapon = Arms::SingleShots});
        body().child("door_2").play();
    }
    if (at(90)) {
        person(Passenger).enter({.posi = PassengersDoor, .weapon = Arms::None});
        body().child("door_1").play();
    }
}

void Mission6::steerPassenger() {
    Person& passenger = person(Passenger);
    passenger.animForce = Anim::None;
    if (!passenger.active() || passenger.alerted) return;

    // posi is where he is heading and posiOn where he stands, so the wheel is mended as he sets
    // off to close the trunk. The carTireFixed test keeps setFlat from shifting the wheel again
    // each frame.
    if (passenger.posi == ClosingTrunk && !carTireFixed) setFlat(false);
    if (passenger.posiOn == OpeningTrunk) {
        openTrunk(true);
        passenger.weapon = Arms::Prop;
    }
    if (passenger.posiOn == AtWheel) {
        passenger.animForce = Anim::Busy;
        passenger.weapon = Arms::None;
    }
    if (passenger.posiOn == ClosingTrunk && runOut(closeTrunkDebugTimer)) openTrunk(false);
    if (passenger.posiOn == PassengersDoor && runOut(enemyGotInTimer_2)) {
        passenger.setPresent(false);
        body().child("door_1").play();
        state().people.posi[Kerb].next = DriversDoor;
    }
}

void Mission6::steerDriver() {
    Person& driver = person(Driver);
    const bool ready = !person(Passenger).present() && driver.active() && !driver.alerted;
    if (!ready || driver.posiOn != DriversDoor || !runOut(enemyGotInTimer_1)) return;
    driver.setPresent(false);
    body().child("door_2").play();
    // Lets drive speed the car up again. The wheel must be mended by now, as setFlat can't find it
    // without this number.
    carTireHited = 0;
}

void Mission6::openTrunk(bool open) {
    body().child("trunk").gotoAndStop(open ? 2 : 1);
    actor(Bag).child("hitt").gotoAndStop(open ? InReach : ShutAway);
}

bool Mission6::trunkOpen() const {
    return body().child("trunk").currentFrame() == 2;
}

// The wheel moves by 10 from where it is, so calls must alternate between flat and mended.
void Mission6::setFlat(bool flat) {
    carTireFixed = !flat;
    Clip& wheel = body().child(numbered("wheel", carTireHited));
    wheel.gotoAndStop(flat ? 2 : 1);
    wheel.child("boxx").moveBy({0, flat ? -10.0 : 10.0});
}

void Mission6::applyRules() {
    // The exchange lets the top speed double only once, from 8 to 16, however long the hit stays
    // recorded.
    if (struck(Bodywork) && !std::exchange(carAlerted, true)) carSpeedTop *= 2;
    if (carOn) drive();
    for (const int slot : {Driver, Passenger}) {
        if (carAlerted && person(slot).alive()) person(slot).alerted = true;
    }
    if (struck(Bag)) {
        Clip& bag = actor(Bag).child("hitt");
        // Set each frame, since openTrunk puts the bag on one of its untagged frames.
        bag.gotoAndStop(Tagged);
        bag.setVisible(trunkOpen());
    }
}

void Mission6::drive() {
    const double travel = carSpeed * slowmotion();
    carFrame += travel;
    // All four actors are put on the same frame of the route, so tyres, bodywork and bag stay
    // together.
    for (int number = RearTyre; number <= Bag; ++number) actor(number).gotoAndStop(roundHalfUp(carFrame));
    for (const char* path : {"wheel_1.boxx", "wheel_2.boxx"}) {
        Clip& wheel = body().child(path);
        wheel.setRotation(wheel.rotation() + 3.5 * travel);
    }

    if (carTireHited == 0) {
        if (carSpeed < carSpeedTop) carSpeed += 0.2 * slowmotion();
    } else if (roundHalfUp(carSpeed) > 0) {
        // At normal pace 63 frames bring 8 down to 0.44, which rounds to 0, and the next frame
        // stops the car. An alerted car doesn't brake, but rolls on along its route.
        if (!carAlerted) carSpeed -= 0.12 * slowmotion();
        body().gotoAndStop(random().pick(10, 22));
    } else {
        carSpeed = 0;
        body().gotoAndStop(1);
    }
}

Clip& Mission6::body() const {
    return actor(Bodywork).child("hitt");
}

bool Mission6::won() const {
    return carFrame >= endOfRoute && struck(Bag);
}

bool Mission6::failed() const {
    const bool alarm = anyOf(Driver, Passenger, [](const Person& man) { return man.alerted || man.dead; });
    // An alarm counts only while the driver is out of the car; once he is back in, reaching the
    // end decides.
    return (carFrame >= endOfRoute && !struck(Bag)) || (person(Driver).present() && alarm);
}

/// The scene puts the origins of both shapes where these offsets lead to a hit.
void Mission6::giveHint() {
    const auto placeOf = [&](int number) {
        return actor(number).position() + actor(number).child("hitt").position();
    };
    if (placeOf(FrontTyre).x >= 150 && !struck(RearTyre) && !struck(FrontTyre))
        hintSpot("hintBoxx", placeOf(FrontTyre) + Point{75, 35});
    if (!struck(Bag) && aa.stade == Stopped && aa.timer >= waitForTag && trunkOpen())
        hintSpot("hintBoxx", placeOf(Bag) - Point{75, 0});
}

void Mission6::expose(Fields& fields) {
    LevelScript::expose(fields);
    EXPOSE_FIELDS(fields, carOn, carSpeedTop, carSpeed, carFrame, carTireHited, carTireFixed, carAlerted);
}

}  // namespace torvane
