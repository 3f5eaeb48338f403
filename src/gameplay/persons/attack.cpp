/*
 * Makes alerted persons fire in bursts. attackTimer spaces the bursts, attackShots holds what is
 * left of the current one and cooling spaces its shots. When the two sides fight each other, a
 * burst also picks its target as it starts.
 */
#include "gameplay/persons/persons.h"

#include "gameplay/mission.h"

namespace torvane {

void Persons::attack(Person& person) {
    const bool protect = state().people.protectOn;
    const bool assault = state().run.assault();
    if (!state().player.energyOn && !protect && !assault) return;
    if (!person.alive() || !person.canAttack || !person.alerted || person.moving) return;

    // With protectOn the timer runs five times as fast, so a wait of 150 to 240 lasts 30 to 48
    // passes at full speed.
    if (runOut(person.attackTimer, (protect ? 5 : 1) * slowmotion())) startBurst(person);
    const bool pinnedDown = mission().settings().onlyUprightFire && person.willCrouch != Stance::Upright;
    // Comes after startBurst(), so a burst begun in this pass is dropped too, while the timer
    // between bursts keeps running.
    if (pinnedDown || level().aa.win == Result::Won) person.attackShots = 0;
    if (person.attackShots <= 0 || !runOut(person.cooling, slowmotion())) return;

    if (slowmotion() <= 0.5) root().sfxGo(Sfx::EnemyShotSlow);
    person.cooling = person.cooling_st;
    --person.attackShots;
    if (assault) person.attackAim = "bram";
    mission().enemyShots.enemyBulletGo(person);
}

void Persons::startBurst(Person& person) {
    person.attackTimer = random().between(150, 240);
    person.attackShots = person.attackShots_st;
    person.attackAim.clear();
    if (slowmotion() == 1 && !(person.ally && level().aa.win == Result::Won)) root().sfxGo(Sfx::EnemyShot, 3);
    if (state().people.protectOn) aimAtOtherSide(person);
}

// Takes the highest-numbered active opponent among the first eight slots, so those in slot 9 and
// above are not aimed at. With nobody to aim at, the burst is cancelled.
void Persons::aimAtOtherSide(Person& person) {
    constexpr int lastTargetSlot = 8;
    for (int number = std::min(state().people.enemiesMax, lastTargetSlot); number >= 1; --number) {
        const Person& other = level().person(number);
        if (!other.active() || other.ally == person.ally) continue;
        person.attackAim = other.name();
        // A person's origin is at his feet, so the aim is raised in step with his size: at 0.8 it
        // is 60 above them.
        person.attackAdjust = {0, -75 * other.scaleY()};
        return;
    }
    person.attackShots = 0;
}

}  // namespace torvane
