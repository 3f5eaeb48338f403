#include "drive/marksman/plan.h"

namespace torvane {

/// Finds the cabin, then takes the courier as he gathers himself for the leap, and the pilot after him.
Plan mission16Plan() {
    const auto win = [](const Lookout& see) {
        if (see.level.aa.stade < 4) return Lookout::watch(see.level.child("info_3").position());
        if (see.person(1).alive()) return see.head(1).when(see.person(1).posiOn >= 6);
        return see.head(2);
    };
    return {.win = win, .lose = Plan::idle};
}

}  // namespace torvane
