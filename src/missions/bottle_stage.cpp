/*
 * Announces the objective when the clock, which starts at 1, reaches 10, and reports a win once no
 * bottles are left.
 */
#include "missions/bottle_stage.h"

namespace torvane {

void BottleStage::runStages() {
    constexpr int announceTime = 10;
    countUp();
    if (at(announceTime)) startObjective(1);
}

bool BottleStage::won() const {
    return state().special.shootoutBeers <= 0;
}

}  // namespace torvane
