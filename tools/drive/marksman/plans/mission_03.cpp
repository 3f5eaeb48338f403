#include "drive/marksman/plan.h"

namespace torvane {

/// The guard on the quay is behind the forklift at first, so he comes last. A wounded guard raises the alarm.
Plan mission3Plan() {
    return {.win =
                [](const Lookout& see) {
                    return see.inTurn({1, 2, 3});
                },
            .lose = [](const Lookout& see) { return see.body(1); }};
}

}  // namespace torvane
