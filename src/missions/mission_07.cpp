/*
 * Leads two agents to a door, stages an ambush there, and leaves the player to keep the hunters
 * out. runStages takes the stages in order: some end by the clock, others when both agents are in,
 * when the light is in view or when the gunfight is decided. goIn takes a person out of the scene
 * at the door, so that each is counted once, in agentsEnter or enemyEnter. A single hunter through
 * the door loses the mission.
 */
#include "missions/mission_07.h"

#include "shell/mission/field_list.h"
#include "stage/random.h"

namespace torvane {
namespace {

enum Stade { Arrival = 1, Light, Ambush, Gunfight, Regrouping, Rush };
enum Slot { FirstAgent = 1, LastAgent, Marshal, FirstHunter, LastFromVan, LastHunter = 8 };
enum Place { AgentsDoor = 1, HuntersDoor = 21 };

struct Latecomer {
    int at;
    int slot;
    int waypoint;
};
constexpr Latecomer latecomers[] = {{60, 6, 9}, {140, 7, 12}, {200, 8, 10}};

constexpr double doorLeft = 637;
constexpr double doorRight = 674;
constexpr Music fightMusic{3};

}  // namespace

void Mission7::lvlStart() {
    enterStage(Arrival);
    switchLight(false);
}

void Mission7::runStages() {
    if (aa.stade == Arrival) runArrival();
    if (aa.stade == Light) runLight();
    if (aa.stade == Ambush) runAmbush();
    if (aa.stade == Gunfight) runGunfight();
    if (aa.stade == Regrouping) {
        countUp();
        if (at(250)) {
            sendToDoor(FirstHunter, LastFromVan, HuntersDoor);
            enterStage(Rush);
        }
    }
    if (aa.stade == Rush) runRush();
}

void Mission7::runArrival() {
    countUp();
    if (at(10)) {
        ++state().vehicles.posi_nb;
        mission().vehicles.carSpawn(1, 2, 3, 2, true);
    }
    if (at(50)) takeCamera();
    if (aa.timer >= 50) {
        anchor(1).setPosition(child("car_1").position());
        keepAgentsNear();
    }
    playBeats({{.at = 50, .camera = 1, .zoom = 1.7},
               {.at = 205, .line = 85, .camera = 1, .zoom = 1},
               {.at = 290, .line = Beat::hush}});
    if (at(220)) {
        startObjective(1);
        giveControl();
    }
    if (at(350)) sendToDoor(FirstAgent, LastAgent, AgentsDoor);
    for (const int slot : {FirstAgent, LastAgent}) {
        if (aa.timer < 400 || !person(slot).present() || person(slot).posiOn != AgentsDoor) continue;
        goIn(person(slot));
        if (++agentsEnter == 2) enterStage(Light);
    }
}

void Mission7::keepAgentsNear() {
    constexpr double farthest = 828;
    // Waits until both agents are present and then runs once, so the random shifts aren't drawn
    // again. A waypoint at 900 ends up between 788 and 828.
    if (!backOffPosiGo || !allOf(FirstAgent, LastAgent, &Person::present)) return;
    backOffPosiGo = false;
    for (int number = 2; number <= 7; ++number) {
        if (waypoint(number).x() > farthest) waypoint(number).setX(farthest - random().between(0, 40));
    }
}

void Mission7::runLight() {
    countUp();
    if (at(210)) switchLight(true);
    // The ambush waits until the light is on screen, however long that takes.
    if (aa.timer >= 240 && mission().hud.onScreen("light")) enterStage(Ambush);
}

void Mission7::runAmbush() {
    countUp();
    if (at(1)) takeCamera();
    playBeats({{.at = 1, .camera = 2, .zoom = 2},
               {.at = 45, .line = 86},
               {.at = 110, .line = 87},
               {.at = 150, .zoom = 5},
               {.at = 230, .line = 88},
               {.at = 275, .camera = 3, .zoom = 1.5},
               {.at = 290, .line = 89},
               {.at = 310, .line = Beat::hush},
               {.at = 320, .camera = 4, .zoom = 1.2}});
    if (at(151)) {
        state().vehicles.en_nb = FirstHunter;
        state().vehicles.posi_nb = 15;
        mission().vehicles.carSpawn(1, 3, 2, 2);
        state().people.protectOn = true;
    }
    if (at(285)) root().music = fightMusic;
    if (at(410)) {
        state().hud.ally = child("door").position() - Point{0, 30};
        giveControl();
        finishObjective(1);
        startObjective(2);
        enterStage(Gunfight);
    }
}

/// The marshal falls to the hunters' fire. With either side dead already, none would come.
void Mission7::runGunfight() {
    // At a count of 5 the marshal dies, whatever energy he has left. The stage also ends if he is
    // already dead or if both hunters from the van are.
    const bool shotDown = state().people.enBullet_nb >= 5;
    if (!shotDown && person(Marshal).alive() && anyOf(FirstHunter, LastFromVan, &Person::alive)) return;
    if (shotDown) person(Marshal).energy = 0;
    // Clears the alarm for the regrouping; runRush sets it again.
    for (const int slot : {FirstHunter, LastFromVan}) person(slot).alerted = person(slot).run = false;
    enterStage(Regrouping);
}

void Mission7::runRush() {
    // The range takes in the latecomers too, and those who haven't entered yet are skipped.
    for (int slot = FirstHunter; slot <= LastHunter; ++slot) {
        Person& hunter = person(slot);
        if (!hunter.present()) continue;
        hunter.alerted = true;
        hunter.speedRun = 12;
        if (!hunter.alive()) continue;
        hunter.animForce = Anim::Rush;
        // A latecomer counts as inside once his x is within 637 to 674, even if he isn't standing
        // on a waypoint. The two from the van have to reach HuntersDoor.
        const bool inDoorway = slot > LastFromVan && hunter.x() >= doorLeft && hunter.x() <= doorRight;
        if (!inDoorway && hunter.posiOn != HuntersDoor) continue;
        goIn(hunter);
        ++enemyEnter;
    }
    countUp();
    for (const Latecomer& late : latecomers) {
        // Comes after the loop, so a latecomer is first steered in the next frame.
        if (at(late.at)) person(late.slot).enter({.posi = late.waypoint, .posiTimer = 0});
    }
}

// The flare moves by 1000 from where it is, so calls must alternate: lvlStart shifts it away and
// runLight brings it back.
void Mission7::switchLight(bool on) {
    child("light").setVisible(on);
    child("flare_1").moveBy({on ? 1000.0 : -1000.0, 0});
}

/// Only a person with some wait left counts as standing on a waypoint, so they are given the door's.
void Mission7::sendToDoor(int first, int last, int waypoint) {
    for (int slot = first; slot <= last; ++slot) {
        person(slot).posi = waypoint;
        person(slot).posiTimer = state().people.posi[AgentsDoor].wait;
    }
}

void Mission7::goIn(Person& person) {
    person.setPresent(false);
    child("door").gotoAndPlay(2);
}

void Mission7::applyRules() {
    // The two sides are alarmed apart, so a shot hunter doesn't alert the agents, which would fail
    // the mission while they are present.
    spreadAlarm(FirstAgent, Marshal);
    spreadAlarm(FirstHunter, LastHunter);
}

void Mission7::spreadAlarm(int first, int last) {
    // A dead person raises the alarm too, but only while present.
    const auto alarming = [](const Person& one) { return one.present() && (one.alerted || one.dead); };
    if (!anyOf(first, last, alarming)) return;
    for (int slot = first; slot <= last; ++slot) {
        if (person(slot).alive()) person(slot).alerted = true;
    }
}

/// The last of them is counted among the living only from the frame after he enters.
bool Mission7::allAttackersOut() const {
    return aa.stade == Rush && person(LastHunter).energy.has_value();
}

bool Mission7::won() const {
    // Without the first test, killing everyone by frame 100 of the rush would win before the
    // hunter due at 140 had come.
    return allAttackersOut() && state().people.enemiesAlive <= 0;
}

bool Mission7::failed() const {
    const auto hurt = [](const Person& one) { return one.present() && (one.killed() || one.alerted); };
    // Up to the ambush, harm to the marshal fails the mission. From the gunfight on his death
    // belongs to the story, so only the agents are checked, and those who have gone in are no
    // longer present.
    return enemyEnter > 0 || anyOf(FirstAgent, aa.stade <= Ambush ? Marshal : LastAgent, hurt);
}

bool Mission7::isDecisive(const Shot& shot) {
    return allAttackersOut() && atLastEnemy(shot);
}

PersonLook Mission7::lookOf(const Person& person) const {
    if (person.nb == Marshal) return PersonLook::Marshal;
    return person.nb <= LastAgent ? PersonLook::Agent : PersonLook::Hunter;
}

void Mission7::giveHint() {
    hintBest(FirstHunter, LastHunter, [&](const Person& hunter) {
        const double away = std::abs(hunter.x() - waypoint(AgentsDoor).x());
        // The distance is negated so that a nearer hunter has the higher value: -120 is above
        // -300. One more than 500 away gets no value.
        return away <= 500 ? std::optional(-away) : std::nullopt;
    });
}

void Mission7::expose(Fields& fields) {
    LevelScript::expose(fields);
    EXPOSE_FIELDS(fields, agentsEnter, enemyEnter, backOffPosiGo);
}

}  // namespace torvane
