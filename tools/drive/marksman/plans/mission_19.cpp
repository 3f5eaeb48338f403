/*
 * Puts a shot at a fighting gunman ahead of the assault plan's orders, which are asked for only
 * when neither gunman can be hit.
 */
#include "missions/mission_19.h"

#include "drive/marksman/plan.h"

namespace torvane {

Plan assaultPlan();

/// The boarders as in any assault, then whichever gunman is up.
Plan mission19Plan() {
    return {.win =
                [boarders = assaultPlan().win](const Lookout& see) {
                    // The cast is unchecked, so this plan may only run on a Mission19 level.
                    const Pursuers& pursuers = static_cast<const Mission19&>(see.level).pursuers();
                    for (const int gunman : {1, 2}) {
                        const std::string name = numbered("act", gunman);
                        if (pursuers.fighting(gunman) && see.level.actor(gunman).find("hitt"))
                            return see.part(name, "hitt");
                    }
                    return boarders(see);
                },
            .lose = Plan::idle};
}

}  // namespace torvane
