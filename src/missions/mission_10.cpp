/*
 * Gives its objectives as the count reaches 15 and 150, and hints only under the player's control.
 */
#include "missions/mission_10.h"

namespace torvane {

void Mission10::runStages() {
    countUp();
    if (at(15)) startObjective(1);
    if (at(150)) startObjective(2);
}

void Mission10::giveHint() {
    if (!state().run.playerInControl()) return;
    hintBest(1, crew, &Person::nb);
    hintGauges(person(1), 1);
}

}  // namespace torvane
