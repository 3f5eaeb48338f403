/*
 * Plays a scripted break-in, lets the player chase one man, then sends four carriers after the
 * drive he had. The relay turns on dataPossessBy: callCarriers gives it to the thief's body, and
 * runCarrier hands it to a carrier who stands on the drive's waypoint and clears it when the
 * holder is killed. applyRules moves that waypoint along with the holder, so whoever reaches it
 * has reached the drive, and the two methods build on each other's last result.
 */
#include "missions/mission_09.h"

#include "shell/mission/field_list.h"

namespace torvane {
namespace {

enum Stade { BreakIn = 1, Chase, Relay };

constexpr int thief = 1;
constexpr int firstCarrier = 2;
constexpr int lastCarrier = 5;
// Indexed by slot less firstCarrier: slot 4 takes entry 2 and comes on once the relay's count is
// 210.
constexpr std::array releaseTimes{0, 120, 210, 260};
// Must stay above the last release time, 260, or a shot could be called decisive with a carrier
// still to come.
constexpr double allReleased = 265;

/// The waypoint that goes wherever the drive does.
constexpr int driveWaypoint = 17;
constexpr double pickUpFrames = 60;
constexpr Point atticWindow{230, 148};
constexpr double endOfLanding = 280;
constexpr double escapeLine = 1700;

}  // namespace

void Mission9::lvlStart() {
    enterStage(BreakIn);
    child("window").setVisible(false);
}

void Mission9::runStages() {
    if (aa.stade == BreakIn) runBreakIn();
    // A change to Relay goes on through the rest of this pass, so the first carrier, whose release
    // time is 0, enters at once.
    if (aa.stade == Chase && person(thief).dead) callCarriers();
    if (aa.stade != Relay) return;
    countUp(slowmotion());
    for (int slot = firstCarrier; slot <= lastCarrier; ++slot) runCarrier(slot);
}

void Mission9::runBreakIn() {
    countUp();
    if (at(1)) takeCamera();
    playBeats({{.at = 1, .camera = 1, .zoom = 1.5},
               {.at = 15, .zoom = 2, .sound = 232},
               {.at = 30, .line = 90},
               {.at = 50, .zoom = 3},
               {.at = 100, .line = 91},
               {.at = 150, .camera = 2, .zoom = 1.2},
               {.at = 170, .line = 92},
               {.at = 200, .line = Beat::hush}});
    if (at(15)) breakWindow();
    if (at(50)) child("window.odile").play();
    if (at(150)) {
        person(thief).enter({.posi = 1,
                             .posiTimer = 60,
                             .weapon = Arms::None,
                             .alerted = true,
                             .canAttack = false,
                             .side = 1});
    }
    if (at(165)) child("window.odile").setVisible(false);
    if (at(200)) {
        enterStage(Chase);
        giveControl();
        startObjective(1);
    }
}

void Mission9::breakWindow() {
    anchor(1).setPosition(atticWindow);
    mission().effects.partsGo(8, atticWindow, 0.3, {}, Debris::Shards, 2);
    child("window").setVisible(true);
    child("window.dude").play();
}

void Mission9::callCarriers() {
    enterStage(Relay);
    root().dialGo(93, GameRoot::Subtitle::Keep);
    finishObjective(1);
    startObjective(2);
    dataPossessBy = thief;
}

void Mission9::runCarrier(int slot) {
    Person& carrier = person(slot);
    if (!carrier.present()) {
        if (aa.timer < releaseTimes.at(slot - firstCarrier)) return;
        const int entry = static_cast<int>(roundHalfUp(random().between(3, 11)));
        carrier.enter({.posi = entry, .posiTimer = 0, .alerted = true});
        return;
    }
    carrier.animForce = Anim::None;
    if (carrier.alive() && carrier.posiOn == driveWaypoint) {
        carrier.animForce = Anim::Busy;
        // A longer wait is cut to 60 and a shorter one kept, so 200 becomes 60 and 20 stays 20; no
        // wait counts as 0.
        carrier.posiTimer = std::min(carrier.posiTimer.value_or(0), pickUpFrames);
        dataPossessBy = slot;
    }
    // With no holder the waypoint stays where he fell, and the next carrier to stand on it takes
    // the drive.
    if (dataPossessBy == slot && carrier.killed()) dataPossessBy = 0;
}

void Mission9::applyRules() {
    Person& runner = person(thief);
    if (runner.present()) runner.animForce = runner.x() <= endOfLanding ? Anim::Drop : Anim::None;
    if (dataPossessBy == 0) return;
    const Point place = person(dataPossessBy).position();
    waypoint(driveWaypoint).setPosition(place);
    state().hud.ally = place - Point{0, 80};
}

bool Mission9::won() const {
    return allOf(firstCarrier, lastCarrier, [](const Person& carrier) {
        // A carrier who has yet to enter keeps the level open; one who gets off without the drive
        // counts as dealt with.
        return carrier.present() && (carrier.killed() || carrier.x() >= escapeLine);
    });
}

bool Mission9::failed() const {
    return person(thief).x() > escapeLine || (dataPossessBy != 0 && person(dataPossessBy).x() > escapeLine);
}

bool Mission9::isDecisive(const Shot& shot) {
    return aa.stade == Relay && aa.timer >= allReleased && atLastEnemy(shot);
}

PersonLook Mission9::lookOf(const Person& person) const {
    return person.nb == thief ? PersonLook::Thief : PersonLook::Guard;
}

void Mission9::giveHint() {
    if (!state().run.playerInControl()) return;
    const double driveX = waypoint(driveWaypoint).x();
    hintBest(thief, lastCarrier, [&](const Person& runner) { return -std::abs(runner.x() - driveX); });
}

void Mission9::expose(Fields& fields) {
    LevelScript::expose(fields);
    EXPOSE_FIELDS(fields, dataPossessBy);
}

}  // namespace torvane
