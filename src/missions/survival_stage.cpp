/*
 * Runs a fight without a last wave, in which newcomers reuse a fixed set of person slots. The
 * spawner brings in at most one per frame, through an entrance of the current level, and each
 * arrival shortens the later waits and the player's grace between hits. A separate rules pass
 * keeps some enemies upright and spreads an alarm from one to all.
 */
#include "missions/survival_stage.h"

#include <algorithm>
#include <map>

#include "stage/fields.h"
#include "stage/stage.h"

namespace torvane {
namespace {

constexpr int opening = 1;
constexpr int fighting = 2;

// Frames that each newcomer takes off the wait for the next, and off the player's grace between hits.
constexpr double spawnTimerReduce = 6;
constexpr double graceReduce = 10;

constexpr double unhurt = 100;

}  // namespace

const SurvivalStage::Rules& SurvivalStage::rules() const {
    static const std::map<int, Rules> stages = {
        {104, {.spawnLimit = 4, .entrances = {{1, 8}}, .uprightAt = {8, 22}}},
        {105,
         {.spawnLimit = 4,
          .entrances = {{1, 2}, {20, 21}},
          .uprightAt = {9, 10, 12, 13, 14, 15, 16, 17, 18, 19}}},
        {106, {.spawnLimit = 6, .entrances = {{1, 4}}, .uprightAt = {7, 8, 16, 19}}},
    };
    // A level without a row in the table makes `at` throw.
    return stages.at(root().lvl);
}

void SurvivalStage::lvlStart() {
    enterStage(opening);
}

void SurvivalStage::runStages() {
    runSpawner();
    if (aa.stade != opening) return;
    enterStage(fighting);
    giveControl();
    hush();
    startObjective(1);
}

void SurvivalStage::applyRules() {
    for (int slot = 1; slot <= slots; ++slot) {
        Person& enemy = person(slot);
        if (std::ranges::count(rules().uprightAt, enemy.posi) > 0) enemy.canCrouch = false;
        // If slot 5 raises the alarm, slots 5 to 8 are alerted in this pass and slots 1 to 4 in
        // the next.
        if (enemy.alerted || enemy.energy.value_or(unhurt) < unhurt) alertAll = true;
        if (alertAll) enemy.alerted = true;
    }
}

void SurvivalStage::runSpawner() {
    if (state().run.act != Act::Player || state().people.enemiesAlive >= rules().spawnLimit) return;
    // Because of the return above, the wait stands still while the limit is reached or the act is
    // not the player's.
    if (!runOut(spawnTimer, slowmotion())) return;

    // Only one random slot is tried. If its person is present and not yet both killed and dead,
    // nobody comes this frame and no new wait is drawn.
    Person& enemy = person(stage().random().pick(1, slots));
    if (enemy.present() && !(enemy.killed() && enemy.dead)) return;
    enemy.reenter(drawSpawnZone());
    enemy.posiTimer = 1;
    stepUpThePace();
}

int SurvivalStage::drawSpawnZone() {
    Random& random = stage().random();
    const auto& entrances = rules().entrances;
    // The entrance is drawn first and the waypoint within it second. The pick starts at 1, hence
    // the minus one for the index.
    const Entrance entrance = entrances[random.pick(1, static_cast<int>(entrances.size())) - 1];
    return random.pick(entrance.first, entrance.last);
}

void SurvivalStage::stepUpThePace() {
    // The wait is drawn before its bounds shrink: the first arrival draws from 150 to 300, the
    // second from 144 to 294. The lower bound reaches 0 after 25 arrivals, the upper after 50.
    spawnTimer = stage().random().between(spawnTimerMin, spawnTimerMax);
    spawnTimerMin = std::max(0.0, spawnTimerMin - spawnTimerReduce);
    spawnTimerMax = std::max(0.0, spawnTimerMax - spawnTimerReduce);
    double& grace = state().player.hitedTimer_st;
    grace = std::max(0.0, grace - graceReduce);
}

void SurvivalStage::expose(Fields& fields) {
    LevelScript::expose(fields);
    fields.add("aa.spawnTimer", spawnTimer);
    fields.add("aa.spawnTimerMin", spawnTimerMin);
    fields.add("aa.spawnTimerMax", spawnTimerMax);
    fields.add("aa.alertAll", alertAll);
}

}  // namespace torvane
