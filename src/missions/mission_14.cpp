/*
 * Plays a truck's arrival, three waves of guards against Pike, and then his flight, which the
 * player must end by wounding him. runStages moves the stage from Waves to Flight to Wounded,
 * while applyRules, whatever the stage, drives the truck, updates the waves and watches the firing
 * spots. Pike's energy joins the two: a guard left too long on a spot sets it to 0, and in the
 * flight a loss that leaves him alive takes runFlight to stopPike. won needs the last stage;
 * failed looks for his death, his escape or a hit on Odile.
 */
#include "missions/mission_14.h"

#include <algorithm>

#include "stage/fields.h"

namespace torvane {
namespace {

enum Stade { Waves = 1, Flight, Wounded };

constexpr int firstEnemy = 2;
// A number among the actors; slot 1 among the persons is Pike.
constexpr int odile = 1;

// Waypoints
constexpr int pikesPlace = 4;
constexpr int firstFiringSpot = 19;
constexpr int lastFiringSpot = 21;
constexpr int escape = 22;
constexpr std::array lastCover{9, 10, 15, 16};

constexpr double timeToAim = 300;
// Energy at its full marks Pike as unhurt. The flight caps the weapon one below it: a power of 150
// becomes 99 and leaves him 1, and a power of 60 stays.
constexpr double fullEnergy = 100;
constexpr Music fightMusic{9};

// Frames of the art
constexpr int brakesOn = 273;
constexpr int firstLurch = 290;
constexpr int lastLurch = 292;
constexpr int odileDucks = 91;

}  // namespace

Mission14::Mission14()
    : waves_(*this, {.firstSlot = firstEnemy,
                     .firstEntry = 5,
                     .lastEntry = 8,
                     .waves = {{{3, 3, 5}, {4, 2, 4}, {5, 1, 2.5}}}}) {}

void Mission14::lvlStart() {
    enterStage(Waves);
    watchActors(odile, odile);
    spawnSpotTimer.fill(timeToAim);
    child("truck").setVisible(false);
}

void Mission14::runStages() {
    if (aa.stade == Waves) runArrival();
    if (aa.stade == Waves && waves_.beaten() && pike().alive()) startFlight();
    if (aa.stade == Flight) runFlight();
}

void Mission14::runArrival() {
    countUp();
    playBeats({{.at = 115, .camera = 1, .zoom = 1},
               {.at = 175, .line = 96},
               {.at = 220, .zoom = 2.5},
               {.at = 245, .line = 97},
               {.at = 350, .line = 98},
               {.at = 410, .line = 99},
               {.at = 490, .camera = 2, .zoom = 0.8},
               {.at = 500, .line = 101},
               {.at = 620, .line = 102},
               {.at = 700, .line = Beat::hush}});
    if (at(90)) truckOn = true;
    if (at(115)) takeCamera();
    unloadTruck();
    if (at(400)) waves_.start();
    if (at(465)) root().music = fightMusic;
    if (at(470)) say(100);
    if (at(500)) {
        actor(odile).gotoAndStop(odileDucks);
        pike().alerted = true;
    }
    if (at(530)) {
        mission().hud.obGo();
        giveControl();
        state().hud.ally = waypoint(pikesPlace).position() - Point{50, 50};
    }
}

void Mission14::unloadTruck() {
    Clip& passenger = child("truck.boxx.boxx.odile");
    if (aa.timer >= 115 && aa.timer <= 225) anchor(1).setPosition(child("truck.boxx").position());
    if (at(225)) {
        child("truck.boxx.boxx").play();
        passenger.setVisible(true);
        passenger.play();
        pike().enter({.posi = 1, .weapon = Arms::None, .ally = true, .canAttack = false, .hat = 1});
    }
    if (at(275)) anchor(1).moveBy({85, 0});
    // The Odile in the truck and the actor are two clips, exchanged at this count so that one
    // takes over from the other.
    if (at(300)) {
        actor(odile).gotoAndPlay(2);
        passenger.setVisible(false);
    }
}

void Mission14::startFlight() {
    pike().alerted = false;
    pike().run = false;
    pike().posiTimer = 30;
    enterStage(Flight);
    takeCamera();
    playBeat({.camera = 1, .zoom = 2});
}

void Mission14::runFlight() {
    countUp();
    // No rifle may kill him with one hit to the body.
    if (at(1)) state().weapon.power = std::min(state().weapon.power, fullEnergy - 1);
    playBeats({{.at = 30, .line = 103}, {.at = 105, .line = 104}, {.at = 370, .line = Beat::hush}});
    if (at(90)) {
        pike().run = true;
        pike().speedRun *= 0.7;
    }
    if (at(130)) {
        finishObjective(1);
        startObjective(2);
        giveControl();
    }
    // Energy below full means he has been hit. Dead, he gets neither branch, and failed takes
    // over.
    if (pike().energy >= fullEnergy) {
        playBeats({{.at = 185, .line = 105}, {.at = 240, .line = 106}, {.at = 310, .line = 107}});
    } else if (pike().alive()) {
        stopPike();
    }
}

void Mission14::stopPike() {
    waypoint(escape).setPosition(pike().position());
    pike().animForce = Anim::Death;
    // The clock of his flight runs on: it still tells whether he had got away.
    enterStage(Wounded, aa.timer);
    finishObjective(2);
    hush();
}

void Mission14::applyRules() {
    if (truckOn) driveTruck();
    waves_.update();
    for (int slot = firstEnemy; slot <= WaveSpawner::lastSlot; ++slot) {
        Person& enemy = person(slot);
        if (enemy.active()) steer(enemy);
        if (enemy.present() && enemy.posi >= firstFiringSpot && enemy.posi <= lastFiringSpot)
            holdFiringSpot(enemy);
    }
}

void Mission14::driveTruck() {
    Clip& truck = child("truck");
    truck.setVisible(true);
    // The truck starts on frame 2 and gains 3 a pass, so the brakes first bite at 275. Each pass
    // then keeps 0.89 of the speed; the steps left add up to about 24, and it comes to rest near
    // frame 299.
    if (truckFramee >= brakesOn) truckSpeed *= 0.89;
    if (truck.currentFrame() >= firstLurch && truck.currentFrame() <= lastLurch) truck.child("boxx").play();
    truckFramee += truckSpeed;
    truck.gotoAndStop(roundHalfUp(truckFramee));
    for (const char* path : {"boxx.wheel_1.boxx", "boxx.wheel_2.boxx"}) {
        Clip& wheel = truck.child(path);
        wheel.setRotation(wheel.rotation() + 8 * truckSpeed);
    }
}

void Mission14::steer(Person& enemy) {
    // Nobody makes for a firing spot while the player cannot shoot.
    const bool nextToSpot = std::ranges::count(lastCover, enemy.posi) > 0;
    // Topping the wait up to 30 on each pass holds him at cover until the script ends, and 30
    // frames beyond.
    if (state().run.act == Act::Scripted && nextToSpot && enemy.posiTimer < 30) enemy.posiTimer = 30;
    if (!enemy.moving) enemy.face(enemy.x() <= pike().x() ? 1 : -1);
}

void Mission14::holdFiringSpot(Person& enemy) {
    // Waypoint 20 uses entry 1. The timer belongs to the spot and not the guard: his death sets it
    // back to 300, so the next one starts from the full time.
    double& timer = spawnSpotTimer[enemy.posi - firstFiringSpot];
    if (!enemy.alive()) {
        timer = timeToAim;
    } else if (runOut(timer, slowmotion()) && pike().alive()) {
        pike().energy = 0;
        enemy.attackShots = 4;
        for (const Point wound : {Point{10, 20}, Point{-10, -20}})
            mission().effects.bloodBurst(pike().position() + wound, pike().scaleY());
    }
}

bool Mission14::won() const {
    return waves_.beaten() && aa.stade == Wounded;
}

bool Mission14::failed() const {
    // Wounded comes after Flight in the enum, so a Pike stopped beyond the left edge has still got
    // away.
    const bool gotAway = aa.stade >= Flight && aa.timer >= 30 && pike().x() <= 0;
    return aa.actHited[odile] != ActorHit::Watched || pike().killed() || gotAway;
}

bool Mission14::isDecisive(const Shot& shot) {
    // Slot 1 is shut out because a hit on Pike must not pass for the last guard.
    return waves_.allSent() && shot.head >= firstEnemy && atLastEnemy(shot);
}

void Mission14::giveHint() {
    // Height decides: a guard 20 off the level of Pike's place scores -20 and beats one at -90.
    hintBest(firstEnemy, WaveSpawner::lastSlot,
             [&](const Person& enemy) { return -std::abs(enemy.y() - waypoint(pikesPlace).y()); });
    if (aa.stade != Flight) return;
    Clip& legs = child("hintBoxx");
    legs.setPosition(pike().position() + Point{0, -5});
    legs.setScale(0.24);
    hint(legs);
    state().run.slowmotion = 0.33;
    slowForHint();
}

void Mission14::expose(Fields& fields) {
    LevelScript::expose(fields);
    waves_.expose(fields);
    fields.add("aa.truckOn", truckOn);
    fields.add("aa.truckFramee", truckFramee);
    fields.add("aa.truckSpeed", truckSpeed);
    for (int spot = 1; spot <= std::ssize(spawnSpotTimer); ++spot)
        fields.add(numbered("aa.spawnSpotTimer", spot), spawnSpotTimer[spot - 1]);
}

}  // namespace torvane
