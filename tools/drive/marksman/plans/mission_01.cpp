#include "drive/marksman/plan.h"

namespace torvane {
namespace {

/// The head of an actor, once the chase has ended with this leg of his route.
Plan::Orders headOf(std::string actor, int lastLeg) {
    return [actor, head = numbered("hitt.boxx", lastLeg) + ".head"](const Lookout& see) {
        return see.level.child(actor).find(head) ? see.part(actor, head) : Order{};
    };
}

}  // namespace

/// One shot at the thief. Hitting Bram, who lies under him, fails.
Plan mission1Plan() {
    return {.win = headOf("act_1", 6), .lose = headOf("act_2", 5)};
}

}  // namespace torvane
