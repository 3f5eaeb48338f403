#pragma once

#include <string>

#include "shell/save/save_record.h"

// How far the player has got with each thing that there is to collect.

namespace torvane {

struct Tally {
    int value = 0;
    int max = 0;

    /// "(3/20)"
    std::string text() const;
};

Tally starTally(const SaveRecord& save);
/// The missions from `first` to `last` that have at least so many stars.
Tally missionTally(const SaveRecord& save, int first, int last, int stars);
Tally achievementTally(const SaveRecord& save);
Tally weaponTally(const SaveRecord& save);
Tally upgradeTally(const SaveRecord& save);
Tally paintTally(const SaveRecord& save);
/// A member's hats and clothes, the starting ones included.
Tally outfitTally(const SaveRecord& save, Member member);
/// Everybody's, without the starting ones.
Tally boughtOutfitTally(const SaveRecord& save);

}  // namespace torvane
