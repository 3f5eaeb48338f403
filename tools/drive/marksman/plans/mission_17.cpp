#include "drive/marksman/plan.h"

namespace torvane {

/// Reads the wind off the handbills. The second bomber goes first, since the other waits for him.
Plan mission17Plan() {
    const auto win = [](const Lookout& see) {
        if (see.level.aa.stade < 4) return Lookout::watch(see.level.child("papers_1").position());
        if (see.person(2).alive()) return see.head(2).when(see.person(2).posiOn == 29);
        return see.head(1).when(see.person(1).posiOn >= 25);
    };
    return {.win = win, .lose = Plan::idle};
}

}  // namespace torvane
