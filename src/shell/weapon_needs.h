#pragma once

#include <optional>
#include <vector>

#include "shell/save/save_record.h"

// What a mission asks of the weapon that is taken into it.

namespace torvane {

struct Need {
    Stat stat;
    double value;  ///< As in the weapon table: the most for reload and firing rate, else the least.

    bool isMetBy(double weaponValue) const;
};

/// In the order of Stat, and three at most.
std::vector<Need> needsOf(int mission);
/// The equipped weapon of the mission's class.
int weaponFor(const SaveRecord& save, int mission);
bool meets(const SaveRecord& save, int weapon, const Need& need);
/// The needs that the equipped weapon falls short of.
std::vector<Need> missingNeeds(const SaveRecord& save, int mission);
/// The first upgrade level at which the weapon meets the need, if it has one.
std::optional<int> levelThatMeets(int weapon, const Need& need);
/// The level that the catch-up purchase takes a statistic to, none when the weapon cannot get there: the
/// first, from level 2 and from the one that the player has, whose value as the screens show it meets the
/// need as they show it.
std::optional<int> catchUpLevel(const SaveRecord& save, int weapon, const Need& need);

}  // namespace torvane
