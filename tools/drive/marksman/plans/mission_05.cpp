#include "drive/marksman/plan.h"
#include "gameplay/vehicles/helicopter.h"

namespace torvane {

/// Each soldier as he shows himself, and then the helicopter until it falls.
Plan mission5Plan() {
    return {.win =
                [](const Lookout& see) {
                    if (see.state.vehicles.helicoMax == 0) return see.bestEnemy();
                    const bool flying = see.level.child<Helicopter>("helico_1").energy > 0;
                    return flying ? see.part("helico_1", "boxx.hitt") : Order{};
                },
            .lose = Plan::idle,
            .zoom = 1.5};
}

}  // namespace torvane
