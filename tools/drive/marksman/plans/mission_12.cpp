#include "drive/marksman/plan.h"

namespace torvane {

/// The catwalk, the yard once its guard is out of the searchlight, and last the gantry.
Plan mission12Plan() {
    const auto win = [](const Lookout& see) {
        if (see.person(2).alive()) return see.head(2);
        if (see.person(3).alive())
            return see.head(3).when(see.person(3).x() > see.level.waypoint(10).x() + 60);
        return see.head(1);
    };
    return {.win = win,
            .lose = [](const Lookout& see) { return see.head(3).when(see.person(3).posiOn == 8); }};
}

}  // namespace torvane
