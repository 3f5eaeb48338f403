#pragma once

#include "stage/geometry.h"

namespace torvane {

enum class PointerAction {
    Down,
    Up,
    Tap,    ///< Follows an Up on a clip that also heard the Down.
    Enter,  ///< The pointer has come onto the clip or something in it.
    Leave,
};

struct PointerEvent {
    PointerAction action;
    Point position;  ///< On the stage.
};

}  // namespace torvane
