#pragma once

#include <optional>

#include "shell/save/save_record.h"

namespace torvane {

/// A weapon, or one member's hat or clothes.
struct Unlock {
    int number = 0;
    std::optional<Garment> garment;  ///< Nothing for a weapon.
    Member member = Member::Vorlan;
};

/// Unlocks the first locked item that the player has earned: by item number, then by member.
std::optional<Unlock> unlockNextItem(SaveRecord& save);

}  // namespace torvane
