#include "drive/marksman/plan.h"

namespace torvane {

/// The thief, then each carrier as he shows himself. Left alone, the thief gets away.
Plan mission9Plan() {
    return {.win = [](const Lookout& see) { return see.bestEnemy(); }, .lose = Plan::idle};
}

}  // namespace torvane
