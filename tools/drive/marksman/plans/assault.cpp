#include "drive/marksman/plan.h"

namespace torvane {

/// The nearest first, since only those on the front line hurt; and a standing man before a running one.
Plan assaultPlan() {
    return {.win =
                [](const Lookout& see) {
                    return see.bestEnemy(
                        [](const Person& enemy) { return enemy.scaleY() - (enemy.moving ? 1 : 0); });
                },
            .lose = Plan::idle};
}

}  // namespace torvane
