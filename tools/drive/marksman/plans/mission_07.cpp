#include "drive/marksman/plan.h"

namespace torvane {

/// He watches the window until the hunters come, then takes whoever is nearest to the door.
Plan mission7Plan() {
    return {.win =
                [](const Lookout& see) {
                    if (see.level.aa.stade < 4) return Lookout::watch(see.level.child("light").position());
                    const double door = see.level.waypoint(1).x();
                    return see.bestEnemy([&](const Person& hunter) { return -std::abs(hunter.x() - door); });
                },
            .lose = [](const Lookout& see) { return Lookout::watch(see.level.child("light").position()); },
            .zoom = 1.5};
}

}  // namespace torvane
