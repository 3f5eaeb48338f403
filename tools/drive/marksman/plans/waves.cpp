#include "drive/marksman/plan.h"

namespace torvane {

/// The guard who has come furthest first.
Plan barricadePlan() {
    return {.win =
                [](const Lookout& see) {
                    return see.bestEnemy(
                        [](const Person& enemy) { return enemy.x() - (enemy.moving ? levelSize.x : 0); });
                },
            .lose = Plan::idle};
}

/// The guard who has come lowest first; then Pike, in the body.
Plan mission14Plan() {
    return {.win =
                [](const Lookout& see) {
                    if (see.level.aa.stade > 1) return see.body(1);
                    return see.bestEnemy(
                        [](const Person& enemy) { return enemy.y() - (enemy.moving ? levelSize.y : 0); });
                },
            .lose = Plan::idle};
}

}  // namespace torvane
