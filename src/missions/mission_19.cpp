/*
 * Links the boarders' fight with four car waves. Clearing the boarders starts wave 1, and each
 * finished wave moves the stage on by one; the timed lull that follows speaks a line and starts
 * the next wave.
 */
#include "missions/mission_19.h"

namespace torvane {
namespace {

enum Stade { Boarders = 1, FirstWave, SecondWave, ThirdWave, LastWave, Escape };

/// What is said once a wave is over, and when the next one comes.
struct Lull {
    int line;
    int at;
    int nextWaveAt;
};

constexpr Lull lulls[] = {{136, 70, 160}, {137, 50, 140}, {138, 70, 160}, {139, 70, 0}};
constexpr int lineLength = 70;
/// On the waypoints up to this one a boarder is still hanging on outside.
constexpr int lastOutside = 3;

}  // namespace

void Mission19::lvlStart() {
    AssaultLevel::lvlStart();
    watchActors(1, 2);
    dress("vorlan", Member::Vorlan);
}

void Mission19::runStages() {
    // Stands still in the first wave, which has no timed lines.
    if (aa.stade != FirstWave) countUp();
    if (aa.stade == Boarders) {
        if (at(30)) startObjective(1);
        playBeats({{.at = 6, .sound = 246},
                   {.at = 45, .line = 134},
                   {.at = 80, .line = 135},
                   {.at = 170, .line = Beat::hush}});
        if (fieldClear()) {
            enterStage(FirstWave, 1);
            pursuers_.beginWave(1);
        }
    } else if (aa.stade >= SecondWave) {
        // SecondWave takes entry 0 and Escape entry 3. Escape has no wave to start, hence the test
        // below.
        const Lull& lull = lulls[aa.stade - SecondWave];
        playBeats({{.at = lull.at, .line = lull.line}, {.at = lull.at + lineLength, .line = Beat::hush}});
        if (aa.stade != Escape && at(lull.nextWaveAt)) pursuers_.beginWave(aa.stade - Boarders);
    }
    if (pursuers_.endWave()) enterStage(aa.stade + 1);
}

void Mission19::applyRules() {
    ride_.update();
    pursuers_.update();
    AssaultLevel::applyRules();
    // Set after the base rules, so that this has the last word on who may attack.
    for (int slot = 1; slot <= slots; ++slot) person(slot).canAttack = person(slot).posiOn > lastOutside;
}

bool Mission19::won() const {
    return aa.stade == Escape && aa.timer >= 120;
}

void Mission19::expose(Fields& fields) {
    AssaultLevel::expose(fields);
    pursuers_.expose(fields);
}

}  // namespace torvane
