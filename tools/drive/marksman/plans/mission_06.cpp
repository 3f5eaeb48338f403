#include "drive/marksman/plan.h"

namespace torvane {

/// The front tyre once the car is out in the open, then the bag. Left alone, the car gets away.
Plan mission6Plan() {
    return {.win =
                [](const Lookout& see) {
                    if (see.level.aa.stade == 1) {
                        const Order tyre = see.part("act_2", "hitt");
                        return tyre.when(tyre.at->x > 350);
                    }
                    const bool tagged = see.level.aa.actHited[4] == ActorHit::Hit;
                    return tagged ? Order{} : see.part("act_4", "hitt");
                },
            .lose = Plan::idle};
}

}  // namespace torvane
