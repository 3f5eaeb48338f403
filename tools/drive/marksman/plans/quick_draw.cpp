#include "drive/marksman/plan.h"

namespace torvane {

/// He waits, as a player who has not spotted the hiding place must, until the rival has risen.
Plan quickDrawPlan() {
    constexpr int risen = 3;
    return {.win =
                [](const Lookout& see) {
                    return see.level.aa.stade >= risen ? see.part("act_1", "hitt") : Order{};
                },
            .lose = Plan::idle};
}

}  // namespace torvane
