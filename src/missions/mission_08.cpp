/*
 * Lets the base class start the level, then turns Bram round; objective 1 follows at 30.
 */
#include "missions/mission_08.h"

namespace torvane {

void Mission8::lvlStart() {
    AssaultLevel::lvlStart();
    state().player.bramSide = -1;
    Clip& bram = child("bram");
    bram.setScaleX(-bram.scaleY());
}

void Mission8::runStages() {
    countUp();
    if (at(30)) startObjective(1);
}

}  // namespace torvane
