#include "drive/marksman/plan.h"

namespace torvane {

/// The third rider, once he is under way.
Plan mission15Plan() {
    const auto win = [](const Lookout& see) { return see.head(3).when(see.person(3).x() > 200); };
    return {.win = win, .lose = Plan::idle};
}

}  // namespace torvane
