/*
 * Takes whatever bestEnemy offers and leaves lose at its default.
 */
#include "drive/marksman/plan.h"

namespace torvane {

Plan survivalPlan() {
    return {.win = [](const Lookout& see) { return see.bestEnemy(); }};
}

}  // namespace torvane
