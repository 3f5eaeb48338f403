#pragma once

#include "platform/input_event.h"
#include "shell/numbered_array.h"

namespace torvane {

class Fields;

struct Touch {
    bool active = false;
    Point posi;           ///< Where the finger is, or where it lifted.
    Point posiLast;       ///< Where it came down. A drag in a mission moves this along.
    bool unseen = false;  ///< It came down since a mission last looked.

    /// For a mission's controls, a click that was over before they could see it lasts one frame.
    bool down() const { return active || unseen; }
    bool tapped() const { return unseen && !active; }
};

/// Slot N follows the finger whose id is N - 1. No gestures are recognised here.
struct Touches : NumberedArray<Touch, 5> {
    void take(const TouchEvent& event);
    /// Forgets the fingers that are down: they count again once they are lifted and put back.
    void restart() { *this = {}; }
    void markSeen() {
        for (Touch& touch : *this) touch.unseen = false;
    }

    void expose(Fields& fields);
};

}  // namespace torvane
