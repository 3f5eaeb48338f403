#include "drive/marksman/plan.h"

namespace torvane {

Plan runnerPlan() {
    return {.win = [](const Lookout& see) { return see.head(1).when(see.person(1).x() > 100).slowly(); },
            .lose = Plan::idle};
}

/// At the basin, behind the shut door. Anywhere else the body is found.
Plan bankerPlan() {
    return {.win = [](const Lookout& see) { return see.head(1).when(see.person(1).posiOn == 8); },
            .lose = [](const Lookout& see) { return see.head(1); }};
}

/// From the far group to the near one. The first of each falls while the second is walking away.
Plan nightPlan() {
    return {.win =
                [](const Lookout& see) {
                    if (see.person(7).alive()) return see.head(7).when(see.person(6).posi == 9);
                    if (see.person(6).alive()) return see.head(6);
                    if (see.person(4).alive()) return see.head(4).when(see.person(4).x() < 720);
                    if (see.person(5).alive()) return see.head(5);
                    if (see.person(1).alive()) return see.head(1).when(see.person(2).posi == 4);
                    return see.inTurn({2, 3});
                },
            .lose = [](const Lookout& see) { return see.head(3); }};
}

}  // namespace torvane
