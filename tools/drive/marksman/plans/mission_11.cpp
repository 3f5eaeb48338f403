#include "drive/marksman/plan.h"

namespace torvane {

/// Each captain as he rests on his hiding place. A body on the open deck is found.
Plan mission11Plan() {
    const auto win = [](const Lookout& see) {
        for (const auto& [slot, spot] : {std::pair{2, 8}, {3, 9}, {1, 1}}) {
            const Person& captain = see.person(slot);
            if (captain.alive()) return see.head(slot).when(captain.posiOn == spot && captain.posiTimer > 20);
        }
        return Order{};
    };
    return {.win = win, .lose = [](const Lookout& see) { return see.head(1); }};
}

}  // namespace torvane
