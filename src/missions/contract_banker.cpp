/*
 * Walks the banker between his lounge and his bathroom, and alerts everybody when a body can be
 * seen. The frame of the bathroom clip is the door's state as well as its picture: doorOpen()
 * reads it back for the alarm, the win and the hint. The alarm is checked before the door is
 * worked, so it goes by the door as the last frame left it.
 */
#include "missions/contracts.h"

#include "stage/fields.h"

namespace torvane {
namespace {

constexpr int firstGuard = 2;
constexpr int lastGuard = 6;

// Waypoints of the banker's walk.
constexpr int lounge = 1;
constexpr int farEnd = 5;
constexpr int stairHead = 7;
constexpr int basin = 8;

// Frames of the bathroom.
constexpr int shut = 1;
constexpr int ajar = 2;

constexpr Sfx doorOpens{266};

}  // namespace

void BankerContract::applyRules() {
    if (banker().alive()) turnRound();
    noticeBodies();
    banker().animForce = banker().alive() && banker().posiOn == basin ? Anim::Preen : Anim::None;
    workDoor();
}

void BankerContract::turnRound() {
    const int end = banker().posiOn;
    if (end != lounge && end != basin) return;
    const int step = end == lounge ? 1 : -1;
    // Points the whole chain one way. At waypoint 1 the links become 1 to 2, 2 to 3 and so on,
    // with 8 held at 8; at waypoint 8 they run back down, with 1 held at 1. Between the ends the
    // last direction stands.
    for (int from = lounge; from <= basin; ++from)
        state().people.posi[from].next = std::clamp(from + step, lounge, basin);
    waypoint(stairHead).setX(end == lounge ? 653 : 663);
}

void BankerContract::noticeBodies() {
    // The banker's body counts only with the door open, a guard's wherever it lies.
    const bool inSight = (banker().dead && doorOpen()) || anyOf(firstGuard, lastGuard, &Person::dead);
    if (!inSight) return;
    for (int slot = 1; slot <= lastGuard; ++slot) {
        if (person(slot).active()) person(slot).alerted = true;
    }
}

void BankerContract::workDoor() {
    const bool inside = banker().x() >= waypoint(basin).x() - 10;
    // The exchange stores the new state and returns the old, so the door is heard only in the
    // frame in which he comes out.
    if (std::exchange(fromBathroom_, inside) && !inside) root().sfxGo(doorOpens);
    // Goes by where he is and not by whether he lives, so a body inside keeps the door shut.
    for (const char* half : {"bathroom", "bathroom2"}) child(half).gotoAndStop(inside ? shut : ajar);
}

bool BankerContract::doorOpen() const {
    return child("bathroom").currentFrame() == ajar;
}

bool BankerContract::won() const {
    // With the door open, the guards are alerted in this very frame but counted only in the next.
    return banker().dead && !doorOpen() && allOf(firstGuard, lastGuard, &Person::alive);
}

bool BankerContract::failed() const {
    // Asks for dead guards directly, since the alarm they raise is counted a frame later.
    return QuietContract::failed() || anyOf(firstGuard, lastGuard, &Person::dead);
}

void BankerContract::giveHint() {
    // Not while he turns at the far end of the middle floor.
    if (banker().alive() && banker().x() > waypoint(farEnd).x() && !doorOpen()) {
        hint(banker());
        slowForHint(0.1);
    }
    // Comes last, so that a wrongly set gauge takes the target over from the banker.
    hintGauges(banker(), 1);
}

void BankerContract::expose(Fields& fields) {
    LevelScript::expose(fields);
    fields.add("aa.fromBathroom", fromBathroom_);
}

}  // namespace torvane
