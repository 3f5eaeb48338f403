#include "drive/marksman/plan.h"

namespace torvane {

/// The bottles in turn. Nothing can fail.
Plan bottlesPlan() {
    return {.win = [](const Lookout& see) {
        for (int number = 1; number <= see.state.special.shootoutBeersMax; ++number) {
            const std::string bottle = numbered("beer", number);
            if (see.level.child(bottle).currentFrame() == 1) return see.part(bottle);
        }
        return Order{};
    }};
}

/// The same against the clock, which beats him if he holds his fire.
Plan timedBottlesPlan() {
    return {.win = bottlesPlan().win, .lose = Plan::idle};
}

}  // namespace torvane
