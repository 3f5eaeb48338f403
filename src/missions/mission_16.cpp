/*
 * Plays the ferry level as a chain of stages, with the movement of the scene applied separately.
 * The stages handle speech, camera and objectives, while the rules move the ferry, all that rides
 * with it and the launch. The two meet in boatOn, which the first stage sets and the drift waits
 * for, and in the runner: the chase sends him off, the leap seats him, and his arrival lets the
 * launch gain speed. The bow spray runs apart from this, on a frame handler of its own.
 */
#include "missions/mission_16.h"

#include "shell/mission/field_list.h"

namespace torvane {
namespace {

enum Stade { Approach = 1, Briefing, Search, Chase, LastMan };
enum Slot { Runner = 1, Pilot, FirstPassenger, LastPassenger = 7 };

// One start per slot, in slot order; the pilot's entry, 8, is the helm of the launch.
constexpr std::array startWaypoints{1, 8, 9, 12, 11, 13, 15};
constexpr int cabinDoor = 2;
constexpr int launchSeat = 7;
constexpr int launchHelm = 8;
constexpr double boatSpeed = -0.75;
constexpr int runnerSetsOff = 270;
constexpr Sfx horn{244};

}  // namespace

void Mission16::lvlStart() {
    enterStage(Approach);
    for (int slot = Runner; slot <= LastPassenger; ++slot)
        person(slot).enter(
            {.posi = startWaypoints.at(slot - 1), .weapon = slot == Runner ? Arms::SingleShots : Arms::None});
    child("boat").moveBy({1200, 0});
}

void Mission16::runStages() {
    // During the approach the timer keeps step with the ferry in slow motion. Later it counts by
    // 1, so that slow motion does not stretch the spoken scenes.
    countUp(aa.stade == Approach ? slowmotion() : 1);
    switch (aa.stade) {
        case Approach:
            // Brings everything aboard over to the ferry, which lvlStart() has already moved. The
            // flag allows this once, as a second time would double the shift.
            if (std::exchange(replacePeeps, false)) carry(child("boat").x());
            // The timer is tested first, so boatOn stays false until 60 and the horn sounds only
            // on the frame that sets it.
            if (aa.timer >= 60 && !std::exchange(boatOn, true)) root().sfxGo(horn);
            if (child("boat").x() > 1100) break;
            enterStage(Briefing);
            cutToDeck();
            break;
        case Briefing:
            playBeats({{1, 113}, {120, 114}, {210, 115}, {300, 116}});
            if (aa.timer < 330) break;
            enterStage(Search);
            hush();
            giveControl();
            startObjective(1);
            break;
        case Search:
            if (aa.timer < 60 || !mission().hud.onScreen("info_3")) break;
            enterStage(Chase);
            cutToDeck();
            break;
        case Chase: runChase(); break;
        case LastMan:
            if (!at(5)) break;
            finishObjective(2);
            startObjective(3);
    }
}

void Mission16::cutToDeck() {
    takeCamera();
    playBeat({.camera = 1, .zoom = 1});
}

void Mission16::runChase() {
    // The ferry drifts on during the scene, so the anchors are placed anew each frame.
    anchor(1).setPosition(child("info_3").position());
    anchor(2).setX(child("boat").x() + 480);
    anchor(3).setX(child("boat").x() + 316);
    playBeats({{5, 117},
               {.at = 90, .sound = 100},
               {.at = 110, .sound = 100},
               {125, 118},
               {.at = 135, .camera = 2, .zoom = 2},
               {155, 119},
               {255, 120},
               {.at = 275, .camera = 3, .zoom = 2},
               {285, 121},
               {315, 122},
               {360, Beat::hush}});
    if (at(150)) child("boat.anim").play();
    if (at(runnerSetsOff)) {
        person(Runner).posiTimer = 1;
        person(Runner).run = true;
    }
    if (at(345)) {
        giveControl();
        finishObjective(1);
        startObjective(2);
    }
    if (!person(Runner).dead) return;
    // He may have died before his scene is over.
    enterStage(LastMan);
    giveControl();
    finishObjective(1);
    hush();
}

void Mission16::applyRules() {
    if (boatOn) drift();
    // Set after the drift, or these would trail the ferry by a step.
    for (const char* front : {"maskk", "wall_1"}) child(front).setX(child("boat").x());
    leap();
    runLaunch();
}

void Mission16::carry(double distance) {
    for (const auto& [family, count] : {std::pair{"e", 8}, {"p", 15}, {"info", 3}, {"safetyBoat", 2}}) {
        for (int number = 1; number <= count; ++number) child(numbered(family, number)).moveBy({distance, 0});
    }
}

void Mission16::drift() {
    child("boat").moveBy({boatSpeed * slowmotion(), 0});
    carry(boatSpeed * slowmotion());
    waterSplash += slowmotion();
    // Tested before rounding, so 30 is still shown, while 30.5 goes back to 1.
    if (waterSplash > 30) waterSplash = 1;
    child("boat.waterSplash").gotoAndStop(roundHalfUp(waterSplash));
}

void Mission16::leap() {
    Person& runner = person(Runner);
    runner.animForce = Anim::None;
    if (runner.posi != launchSeat) return;
    if (runner.alive() && runner.moving) {
        runner.animForce = Anim::Fall;
        runner.speedRun = 35;
    }
    if (runner.posiOn == launchSeat) {
        // Stays set, so that he keeps moving with the launch even after he is killed in it.
        runnerInBoat = true;
        runner.animForce = Anim::Busy;
    }
    // Killed in mid-jump, he sinks by 2 a frame until he is level with the seat.
    if (runner.killed() && runner.y() < waypoint(launchSeat).y()) runner.moveBy({0, 2});
}

void Mission16::runLaunch() {
    Person& pilot = person(Pilot);
    const bool castOff = person(Runner).posiOn == launchSeat || pilot.alerted;
    // Killing the pilot ends the gain in speed, not the motion. Without slow motion it takes about
    // 80 frames to reach 8. The launch then makes about 7.25 a frame to the right, since carry()
    // also takes it 0.75 to the left.
    if (pilot.alive() && castOff && safetyBoatSpeed <= 8) safetyBoatSpeed += 0.1 * slowmotion();

    const Point step{safetyBoatSpeed * slowmotion(), 0};
    for (const char* half : {"safetyBoat_1", "safetyBoat_2"}) child(half).moveBy(step);
    pilot.moveBy(step);
    waypoint(launchHelm).moveBy(step);
    if (!runnerInBoat) return;
    person(Runner).moveBy(step);
    waypoint(launchSeat).moveBy(step);
}

bool Mission16::won() const {
    return allOf(Runner, Pilot, &Person::dead);
}

bool Mission16::failed() const {
    const double ferry = child("boat").x();
    const auto escaped = [&](int slot, double edge) {
        return !person(slot).dead && person(slot).x() >= edge;
    };
    // The first case is running out of time. The next two apply only once the ferry has come far
    // enough left, because people aboard a ferry still on the right can have a large x without
    // having fled.
    return (ferry <= -1315 && !won()) || (ferry <= 800 && escaped(Runner, 1600)) ||
           (ferry <= 400 && escaped(Pilot, 1700)) || anyOf(FirstPassenger, LastPassenger, &Person::dead);
}

PersonLook Mission16::lookOf(const Person& person) const {
    if (person.nb == Runner) return PersonLook::Agent;
    return person.nb == Pilot ? PersonLook::Guard : civilianLook(person.nb);
}

void Mission16::giveHint() {
    if (aa.stade < Chase || aa.timer < runnerSetsOff) return;
    const Person& runner = person(Runner);
    if (person(Pilot).alive() && runner.killed() && objective() == 3) hint(person(Pilot));
    if (runner.alive() && runner.x() > waypoint(cabinDoor).x() + 80) {
        hint(runner);
        slowForHint(0.1);
    }
}

void Mission16::expose(Fields& fields) {
    LevelScript::expose(fields);
    EXPOSE_FIELDS(fields, boatOn, replacePeeps, waterSplash, safetyBoatSpeed, runnerInBoat);
}

void BowSpray::onCreated() {
    for (int number = 1; number <= 6; ++number) {
        drops_[number].timer = random().between(0, 10);
        child(numbered("mc", number)).setVisible(false);
    }
    attach("prog", [this] {
        if (root().pausedd) return;
        for (int number = 1; number <= 6; ++number) move(drops_[number], child(numbered("mc", number)));
    });
}

void BowSpray::move(Drop& drop, Clip& clip) {
    if (drop.flying) {
        clip.moveBy(drop.speed);
        drop.speed = drop.speed * 0.95;
        double& fall = drop.speed.y;
        // One step after another, so a drop that stops rising starts falling in the same frame.
        if (fall < -0.5) fall *= 0.85;
        if (fall >= -0.5 && fall < 1) fall = 1;
        if (fall >= 1) fall *= 1.2;
        if (fall >= 12) drop = {.timer = random().between(1, 11)};
    } else if (runOut(drop.timer, 1)) {
        drop = {.flying = true, .speed = {random().between(-10, 10), random().between(-10, 10)}};
        clip.setPosition({random().between(-50, 50), 0});
        clip.setScale(random().between(0.5, 1));
    }
    clip.setVisible(drop.flying);
}

}  // namespace torvane
