/*
 * Walks three captains and five passers-by round their routes, and raises the alarm when a body
 * lies in view. applyRules carries the level: it moves the four bystanders, rewrites the waypoint
 * links, hides the bodies that fell in the right spot, and then asks crowdHasSeen whether to alert
 * everyone alive. hideBodies has to come before that question, since a captain's body counts as
 * hidden only by the flags it sets. An alarm, however raised, is what failed looks for, along with
 * a killed passer-by.
 */
#include "missions/mission_11.h"

#include "shell/mission/field_list.h"

namespace torvane {
namespace {

enum Stade { SetUp = 1, Running };
/// The captains, by where they are to end; then the passers-by.
enum Slot { Dozer = 1, Faller, Diver, FirstPasserBy, LastPasserBy = 8 };

// Indexed by slot less 1. Each of the first three entries must be an end of that captain's beat,
// because patrol sets the way between the ends only when he stands on one.
constexpr std::array startWaypoints{6, 7, 12, 14, 17, 21, 23, 25};
constexpr int bystanders = 4;
constexpr int brokenRail = 8;
constexpr int endOfStage = 9;
constexpr int behindGhostTrain = 11;
constexpr int underWater = 27;
constexpr double captainsRest = 150;
constexpr Sfx splash{236};
constexpr Sfx screams{240};

bool amongDeckchairs(const Person& person) {
    return person.x() >= 300 && person.y() >= 735;
}

/// Through the scope a bystander is drawn only near the screen: within 50 of its sides and top, and 160 of
/// its foot. He is measured by his whole figure, so none is left out who shows at the edge.
bool nearTheScreen(const Clip& bystander, const Rect& visible) {
    const Rect near{visible.left - 50, visible.top - 50, visible.right + 50, visible.bottom + 160};
    return near.intersects(bystander.stageBounds());
}

bool onDivingStage(const Person& person) {
    return person.x() > 852 && person.y() < 523;
}

}  // namespace

void Mission11::lvlStart() {
    enterStage(SetUp);
    watchActors(1, bystanders);
    for (int number = 1; number <= bystanders; ++number)
        dressPerson(actor(number).child("standing"), {.look = civilianLook(number)});
}

void Mission11::runStages() {
    if (aa.stade == SetUp) {
        bringPeople();
        enterStage(Running);
    }
    countUp();
    if (at(30)) startObjective(1);
    if (at(90)) startObjective(2);
    if (at(150)) startObjective(3);
}

void Mission11::bringPeople() {
    for (int slot = Dozer; slot <= LastPasserBy; ++slot) {
        const int posi = startWaypoints.at(slot - 1);
        if (slot <= Diver) {
            person(slot).enter({.posi = posi, .weapon = Arms::None, .hat = 4, .body = 1});
        } else {
            person(slot).enter({.posi = posi, .posiTimer = 0, .weapon = Arms::None});
        }
    }
}

void Mission11::applyRules() {
    for (int number = 1; number <= bystanders; ++number) runBystander(number);
    writeRoutes();
    hideBodies();
    soundPanic();
    if (!crowdHasSeen()) return;
    for (int slot = Dozer; slot <= LastPasserBy; ++slot) {
        if (person(slot).alive()) person(slot).alerted = true;
    }
}

void Mission11::runBystander(int number) {
    constexpr int idleFrames = 208;
    constexpr int lastDeathFrame = 30;
    Clip& bystander = actor(number);
    // He starts in the frame that he is hit, and is down from the next.
    if (takeHit(number)) {
        bystander.gotoAndStop(2);
        mission().effects.bloodBurst(bystander.position(), 0.3);
    } else if (aa.actHited[number] == ActorHit::Handled && !bystander.find("fallen")) {
        // Frame 3 brings in the fallen figure, so the test for it lets this run once and the
        // figure is dressed once.
        bystander.gotoAndStop(3);
        dressPerson(bystander.child("fallen"), {.look = civilianLook(number)});
    }
    bystander.setVisible(!state().view.zoomOn || nearTheScreen(bystander, root().rd.visible));
    if (Clip* fallen = bystander.find("fallen")) {
        fallen->gotoAndStop(std::min(fallen->currentFrame() + 1, lastDeathFrame));
    } else {
        // Spreads the four over the loop, 52 frames apart: at count 0 the first shows frame 53,
        // the second 105, and the fourth wraps round to 1.
        const int outOfStep = number * idleFrames / bystanders;
        bystander.child("standing").gotoAndStop(1 + (static_cast<int>(aa.timer) + outOfStep) % idleFrames);
    }
}

void Mission11::writeRoutes() {
    patrol(person(Dozer), 1, 6);
    patrol(person(Faller), 7, brokenRail);
    patrol(person(Diver), endOfStage, 12);

    WaypointGraph& graph = state().people.posi;
    for (const auto& [first, last] : {std::pair{13, 18}, {19, 24}, {25, 26}}) {
        for (int from = first; from <= last; ++from) graph.link(from, from == last ? first : from + 1, 0);
    }
    for (const int sight : {13, 16, 19, 22, 25, 26}) graph[sight].wait = random().between(30, 150);
}

// Turns a captain round by rewriting the links between his two ends. At waypoint 6 of the beat 1
// to 6 the step is -1, so 5 leads to 4; at 1 it is 1, and 2 leads to 3. Between the ends the links
// are left alone and keep him on his way. Beats must not share waypoints, since there is one graph
// for all.
void Mission11::patrol(const Person& captain, int first, int last) {
    WaypointGraph& graph = state().people.posi;
    graph.link(first, first + 1, captainsRest);
    graph.link(last, last - 1, captainsRest);
    if (captain.posiOn != first && captain.posiOn != last) return;
    const int step = captain.posiOn == first ? 1 : -1;
    for (int from = first + 1; from < last; ++from) graph.link(from, from + step, 0);
}

void Mission11::hideBodies() {
    person(Dozer).animForceDeath = amongDeckchairs(person(Dozer)) ? Anim::Slump : Anim::None;
    if (person(Faller).killed() && person(Faller).posiOn == brokenRail)
        drop(person(Faller), behindGhostTrain);

    Person& diver = person(Diver);
    if (!diver.killed() || !onDivingStage(diver)) return;
    // His fall starts on one pass; later ones run the timer down, and splashed keeps the splash to
    // a single time.
    if (!diver.falling) {
        drop(diver, underWater);
    } else if (!splashed && runOut(splashedTimer, slowmotion())) {
        splashed = true;
        root().sfxGo(splash);
        mission().effects.partsGo(5, {diver.x(), waypoint(endOfStage).y()}, diver.scaleY(), {}, Debris::Fixed,
                                  6);
    }
}

void Mission11::drop(Person& captain, int behindWaypoint) {
    // Marking him as falling is what takes his body out of crowdHasSeen's reckoning.
    captain.falling = true;
    captain.fallingLimit = 1000;
    captain.setDepth(waypoint(behindWaypoint).depth());
}

bool Mission11::crowdHasSeen() const {
    const auto inSight = [](const Person& body) {
        return body.dead && !body.falling && body.animForceDeath != Anim::Slump;
    };
    return anyOf(Dozer, LastPasserBy, inSight) || std::ranges::count(aa.actHited, ActorHit::Handled) > 0;
}

void Mission11::soundPanic() {
    if (!anybodyAlerted()) {
        // Held at 90 while all is calm, so the screams follow an alarm by 90 frames, more in slow
        // motion. The flag is cleared only when the timer has run out, which lets them sound once.
        panicSfxTimer = 90;
    } else if (runOut(panicSfxTimer, slowmotion()) && std::exchange(panicSfx, false)) {
        root().sfxGo(screams);
    }
}

bool Mission11::won() const {
    return allOf(Dozer, Diver, &Person::dead);
}

bool Mission11::failed() const {
    return anybodyAlerted() || anyOf(FirstPasserBy, LastPasserBy, &Person::killed);
}

PersonLook Mission11::lookOf(const Person& person) const {
    return person.nb <= Diver ? PersonLook::Captain : civilianLook(person.nb);
}

void Mission11::giveHint() {
    if (!state().run.playerInControl()) return;
    // Each captain is hinted at only while a hit would leave his body hidden, by the same tests
    // that hideBodies uses.
    if (person(Dozer).alive() && amongDeckchairs(person(Dozer))) hint(person(Dozer));
    if (person(Faller).alive() && person(Faller).posiOn == brokenRail) hint(person(Faller));
    if (person(Diver).alive() && onDivingStage(person(Diver))) hint(person(Diver));
}

void Mission11::expose(Fields& fields) {
    LevelScript::expose(fields);
    EXPOSE_FIELDS(fields, panicSfx, panicSfxTimer, splashed, splashedTimer);
}

}  // namespace torvane
