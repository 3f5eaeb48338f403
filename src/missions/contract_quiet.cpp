/*
 * Announces the two objectives at 5 and 65 on a clock that starts at 0 and counts whole frames.
 */
#include "missions/contracts.h"

namespace torvane {

void QuietContract::runStages() {
    countUp();
    if (at(5)) startObjective(1);
    if (at(65)) startObjective(2);
}

}  // namespace torvane
