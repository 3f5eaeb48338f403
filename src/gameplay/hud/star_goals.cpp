/*
 * Rates a special stage by kills or by the time left, and fails it when its clock runs out. The
 * rating is kept nowhere but in the counter's frame: show() sets it to the stars plus one, and
 * stars() reads it back from there. A stage that both counts kills and is timed shows the clock's
 * rating, as that is written last.
 */
#include "gameplay/hud/star_goals.h"

#include "gameplay/mission.h"
#include "shell/progression.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

constexpr int goalCount = 3;

// Goals are numbered from 1 and must ascend, as counting stops at the first one missed: with 5, 10
// and 15, a score of 12 meets 2.
int goalsMet(const NumberedArray<int, goalCount>& goals, int score) {
    int met = 0;
    while (met < goalCount && score >= goals[met + 1]) ++met;
    return met;
}

}  // namespace

void StarGoals::update() {
    const SpecialStageState& special = state().special;
    hudPiece("stars").setVisible(special.countsKills() || special.timed());
    if (paused()) return;
    if (special.countsKills()) countKills();
    if (special.timed()) runClock();
}

void StarGoals::countKills() {
    const auto& goals = state().special.shootoutReach;
    const int kills = state().people.enemiesKilled;
    const int met = goalsMet(goals, kills);
    show(met, std::to_string(kills) + (met < goalCount ? " / " + std::to_string(goals[met + 1]) : ""));
}

void StarGoals::runClock() {
    SpecialStageState& special = state().special;
    if (lvlTypee(root().lvl) != StageKind::QuickDraw) {
        hudPiece("stars.beer").setVisible(true);
        hudPiece("stars").child<TextField>("txx_2").setText('x' + std::to_string(special.shootoutBeers));
    }
    // The clock stops once the stage has a result, so the stars held then stay.
    if (level().aa.win == Result::Running && special.shootoutTimer > 0 && --special.shootoutTimer == 0) {
        level().aa.win = Result::Failed;
        state().run.failTimer = 1;
    }
    const int met = goalsMet(special.shootoutTimerReach, special.shootoutTimer);
    // Time only runs down, so the mark is the goal still held, not the next one: with 600, 1200
    // and 1800, a timer at 1500 shows 1200.
    const int mark = met == 0 ? 0 : special.shootoutTimerReach[met];
    show(met, timerSeqGo(special.shootoutTimer, ClockFormat::Minutes) + " / " +
                  timerSeqGo(mark, ClockFormat::Minutes));
}

void StarGoals::show(int stars, const std::string& progress) {
    Clip& counter = hudPiece("stars");
    counter.gotoAndStop(stars + 1);
    counter.child<TextField>("txx_1").setText(progress);
}

}  // namespace torvane
