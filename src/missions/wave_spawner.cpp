/*
 * Steps a state machine that sends enemies wave by wave. While sending, each expired timer fills
 * one free slot. The last man of a wave starts a pause, which ends once its timer has run out and
 * nobody is left alive.
 */
#include "missions/wave_spawner.h"

#include "gameplay/mission.h"
#include "stage/fields.h"
#include "stage/stage.h"

namespace torvane {
namespace {

constexpr double pauseAfterWave = 10;

}  // namespace

void WaveSpawner::update() {
    const MissionState& state = level_.root().mission;
    if (spawnOn == State::Sending && runOut(spawnTimer, state.run.slowmotion)) {
        if (Person* slot = freeSlot()) send(*slot);
    }
    const bool clear = state.people.enemiesAlive <= 0;
    // `runOut` stands before `clear` so that the pause counts down even while enemies are still
    // alive.
    if (spawnOn == State::Pausing && runOut(spawnTimer, state.run.slowmotion) && clear)
        spawnOn = allSent() ? State::Beaten : State::Sending;
    // Should an enemy be alive after the win, the pause resumes until he is gone.
    if (beaten() && !clear) spawnOn = State::Pausing;
}

Person* WaveSpawner::freeSlot() const {
    for (int slot = setup_.firstSlot; slot <= lastSlot; ++slot) {
        Person& person = level_.person(slot);
        if (!person.present() || person.dead) return &person;
    }
    return nullptr;
}

void WaveSpawner::send(Person& enemy) {
    Random& random = level_.stage().random();
    enemy.reenter(random.pick(setup_.firstEntry, setup_.lastEntry));
    enemy.alerted = true;
    enemy.posiTimer = 0;

    const Wave& wave = setup_.waves[spawnWave - 1];
    spawnTimer = random.between(wave.shortestDelay, wave.longestDelay) * ticksPerSecond;
    if (--spawnWaveToSpawn > 0) return;

    // After the third wave `spawnWave` becomes 4 and the count stays 0, which is what `allSent`
    // reads.
    if (++spawnWave <= std::ssize(setup_.waves)) spawnWaveToSpawn = setup_.waves[spawnWave - 1].size;
    spawnOn = State::Pausing;
    spawnTimer = pauseAfterWave;
}

void WaveSpawner::expose(Fields& fields) {
    fields.add("aa.spawnOn", spawnOn);
    fields.add("aa.spawnWave", spawnWave);
    fields.add("aa.spawnWaveToSpawn", spawnWaveToSpawn);
    fields.add("aa.spawnTimer", spawnTimer);
}

}  // namespace torvane
