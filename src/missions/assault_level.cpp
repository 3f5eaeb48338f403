/*
 * Feeds a fixed budget of enemies into eight slots and drives them frame by frame until the budget
 * is spent and nobody is left. In a frame at most one enemy passes from the budget to a waiting
 * count, and at most one from that count into a slot. The occupied slots are then paced, set on
 * their markers and turned on Bram, and the view is aimed last, at positions that are already
 * settled.
 */
#include "missions/assault_level.h"

#include "stage/fields.h"

namespace torvane {
namespace {

constexpr double releaseInterval = 90;
constexpr double longestCeasefire = 60;
constexpr int hesitation = 5;

}  // namespace

void AssaultLevel::applyRules() {
    // Asked first, because the engine counts a newcomer only in the next frame.
    won_ = fieldClear() && runOut(timerToWin_);
    release();
    place();
    for (int slot = 1; slot <= slots; ++slot) {
        Person& enemy = person(slot);
        if (!enemy.present()) continue;
        pace(enemy);
        snapToMarker(enemy, slot);
        if (readyToTurn(enemy, slot)) turnOnBram(enemy);
    }
    followNearest();
}

bool AssaultLevel::fieldClear() const {
    // An enemy who is released but still without a slot is in neither the budget nor the living,
    // so he has to be counted separately.
    return spawnSpawned_ <= 0 && spawnToSpawn_ <= 0 && state().people.enemiesAlive <= 0;
}

void AssaultLevel::release() {
    // The timer runs only while the budget lasts, and slows down with the world. It starts at 5,
    // so the first enemy comes early and the others 90 apart.
    if (spawnSpawned_ <= 0 || !runOut(spawnTimer_, slowmotion())) return;
    spawnTimer_ = releaseInterval;
    ++spawnToSpawn_;
    --spawnSpawned_;
}

/// Tries one slot a frame.
void AssaultLevel::place() {
    if (spawnToSpawn_ <= 0) return;
    Person& slot = person(random().pick(1, slots));
    // A dead man's slot counts as free. If a living one is drawn, the waiting count stays as it is
    // and the next frame draws again.
    if (slot.present() && !slot.dead) return;

    slot.setPresent(false);
    slot.reenter(random().pick(1, 2));
    slot.alerted = true;
    --spawnToSpawn_;
}

void AssaultLevel::pace(Person& enemy) {
    // Caps a wait that is already running: 100 left with a limit of 40 becomes 40. An empty timer
    // stays empty.
    if (enemy.posiTimer) enemy.posiTimer = std::min(*enemy.posiTimer, longestWait(enemy));
    // Nobody starts another burst once Bram is down.
    enemy.attackTimer = state().player.alive() ? std::min(enemy.attackTimer, longestCeasefire) : 100;
    if (enemy.willCrouch == Stance::Prone) enemy.willCrouch = Stance::Crouching;
}

/// The engine stops a person short of his marker, which may be short of his cover.
void AssaultLevel::snapToMarker(Person& enemy, int slot) {
    bool& due = canClipped_[slot];
    // Set while he moves and kept when he stops, so the correction comes once, after the walk. A
    // man killed on the way is left where he fell.
    due = enemy.moving || (due && !enemy.killed());
    if (!due || enemy.moving || enemy.posiOn == 0) return;
    due = false;
    enemy.setPosition(waypoint(enemy.posiOn).position());
}

bool AssaultLevel::readyToTurn(const Person& enemy, int slot) {
    if (!rules_.hesitate) return onFrontLine(enemy);
    // Moving, or being short of the front line, winds the timer up again, so only an unbroken
    // stand there uses it up.
    if (enemy.moving || !onFrontLine(enemy)) aimDebugTimer_[slot] = hesitation;
    return runOut(aimDebugTimer_[slot]);
}

void AssaultLevel::turnOnBram(Person& enemy) {
    enemy.willCrouch = Stance::Upright;
    enemy.aimSide = true;
    enemy.side = enemy.x() < child("bram").x() ? 1 : -1;
    const double size = waypoint(enemy.posiOn).scaleY();
    // The sign of the horizontal scale makes him face Bram, and its size comes from the waypoint.
    enemy.setScaleX(size * *enemy.side);
    enemy.setScaleY(size);
}

void AssaultLevel::followNearest() {
    closest_ = 0;
    for (int slot = 1; slot <= slots; ++slot) {
        // A larger scale is taken as nearer. On a tie the lower slot stays.
        if (person(slot).active() && (closest_ == 0 || person(slot).scaleY() > person(closest_).scaleY()))
            closest_ = slot;
    }
    if (closest_ == 0) return;
    const Person& nearest = person(closest_);
    // With the nearest at (400, 300), scale 0.5 and zoom 2, this gives (400, 260) * 2 = (800,
    // 520).
    state().view.mousePosi = (nearest.position() - Point{0, 80 * nearest.scaleY()}) * state().view.zoomed;
}

void AssaultLevel::expose(Fields& fields) {
    LevelScript::expose(fields);
    fields.add("aa.spawnSpawned", spawnSpawned_);
    fields.add("aa.spawnTimer", spawnTimer_);
    fields.add("aa.spawnToSpawn", spawnToSpawn_);
    fields.add("aa.closest", closest_);
    fields.add("aa.timerToWin", timerToWin_);
}

}  // namespace torvane
