#pragma once

#include <variant>

#include "stage/geometry.h"

namespace torvane {

/// A finger takes the lowest id that is free. Finger 0 is also the primary pointer.
struct TouchEvent {
    enum class Phase { Begin, Move, End };

    Phase phase;
    int id = 0;
    Point position;  ///< In design units.

    bool operator==(const TouchEvent&) const = default;
};

enum class DeviceKey { Back = 1, Menu = 2, Search = 3 };

/// A letter (in capitals) or the space bar of a real keyboard, for the developers' aids.
struct TypedKey {
    char key;

    bool operator==(const TypedKey&) const = default;
};

enum class AppEvent {
    Background,
    Foreground,
    Exit,  ///< The last thing the game hears, however a normal exit came about.
};

using InputEvent = std::variant<TouchEvent, DeviceKey, TypedKey, AppEvent>;

}  // namespace torvane
