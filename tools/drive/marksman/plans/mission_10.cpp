#include "drive/marksman/plan.h"

namespace torvane {

/// Whoever is easiest first. A wounded man raises the alarm.
Plan mission10Plan() {
    return {.win = [](const Lookout& see) { return see.bestEnemy(); },
            .lose = [](const Lookout& see) { return see.body(1); }};
}

}  // namespace torvane
