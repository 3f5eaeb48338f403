/*
 * Gives the objective at 30 and speaks five lines between 75 and 460, with a hush at 500.
 */
#include "missions/mission_13.h"

namespace torvane {

void Mission13::runStages() {
    countUp();
    if (at(30)) startObjective(1);
    playBeats({{.at = 75, .line = 108},
               {.at = 160, .line = 109},
               {.at = 235, .line = 110},
               {.at = 355, .line = 111},
               {.at = 460, .line = 112},
               {.at = 500, .line = Beat::hush}});
}

}  // namespace torvane
