/*
 * Sets two allies in slots 1 and 2 against a wave spawner that fills the slots from 3 on. The
 * derived level scripts the opening in runOpening() and has startWaves() to set the spawner going.
 * In every frame the spawner is updated before the living enemies are steered. The spawner decides
 * the win, and the death of either ally the failure.
 */
#include "missions/barricade_level.h"

namespace torvane {

// The first wave is fixed. Of the second and third, the caller chooses only the first number: with
// secondWave 4, the second row is {4, 2, 5}.
BarricadeLevel::BarricadeLevel(PersonLook allies, int firstPost, int secondWave, int thirdWave)
    : allies_(allies),
      firstPost_(firstPost),
      waves_(*this, {.firstSlot = firstEnemy,
                     .firstEntry = 1,
                     .lastEntry = 3,
                     .waves = {{{3, 3, 6}, {secondWave, 2, 5}, {thirdWave, 2, 4}}}}) {}

void BarricadeLevel::runStages() {
    if (aa.stade == Arrival) {
        for (const int ally : {1, 2})
            person(ally).enter({.posi = firstPost_ + ally - 1, .ally = true, .side = -1});
        enterStage(Opening);
    }
    // Not an else: the opening begins in the frame of the arrival, so runOpening() first sees the
    // clock at 1.
    if (aa.stade == Opening) {
        countUp();
        runOpening();
    }
}

void BarricadeLevel::startWaves() {
    waves_.start();
    for (const int ally : {1, 2}) person(ally).alerted = true;
}

void BarricadeLevel::applyRules() {
    waves_.update();
    for (int slot = firstEnemy; slot <= WaveSpawner::lastSlot; ++slot) {
        // A slot that has just been filled still holds the record of the man before.
        if (person(slot).active() && !person(slot).resett) steer(person(slot));
    }
}

void BarricadeLevel::executeAllies(Person& enemy) {
    // The first ally stands for both. Once he is dead, further calls do nothing, and the blood is
    // not spilt again.
    if (!person(1).alive()) return;
    enemy.attackTimer = 0;
    for (const int slot : {1, 2}) {
        Person& ally = person(slot);
        ally.energy = 0;
        mission().effects.bloodBurst(ally.position() + Point{0, -20}, ally.scaleY());
    }
}

void BarricadeLevel::giveHint() {
    // The waves come from the left, so the highest x is the enemy who has got furthest.
    hintBest(firstEnemy, WaveSpawner::lastSlot, &Person::x);
}

void BarricadeLevel::expose(Fields& fields) {
    LevelScript::expose(fields);
    waves_.expose(fields);
}

}  // namespace torvane
