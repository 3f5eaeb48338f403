/*
 * Finds the next item that the player has earned but not yet been shown, marks it in the save and
 * returns it. Repeated calls work through the rest until nothing is left.
 */
#include "hub/rewards/unlocks.h"

#include "shell/progression.h"

namespace torvane {
namespace {

bool unlockIf(bool earned, Ownership& state) {
    // Only a locked item changes state, so none is returned twice and an owned one is never set
    // back.
    if (!earned || state != Ownership::Locked) return false;
    state = Ownership::Unlocked;
    return true;
}

bool hasEarned(const SaveRecord& save, const Weapon& weapon) {
    // An achievement, where one is set, replaces the star requirement.
    if (weapon.achievementToUnlock != 0) return save.ac[weapon.achievementToUnlock];
    return starTotal(save) >= weapon.starsToUnlock;
}

std::optional<Unlock> unlockOutfitItem(SaveRecord& save, int number) {
    for (const Member member : allMembers) {
        for (const Garment garment : allGarments) {
            // Wardrobes differ in size, and the number may run past this one.
            if (number > outfitCount(member, garment)) continue;
            const bool earned = starTotal(save) >= outfitTable(member, garment, number).starsToUnlock;
            if (unlockIf(earned, save.outfit(member, garment).items[number])) {
                save.newSwag = number;
                return Unlock{number, garment, member};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<Unlock> unlockNextItem(SaveRecord& save) {
    // No member has more hats or clothes than there are weapons.
    for (int number = 1; number <= weaponCount; ++number) {
        // For equal numbers the weapon comes before the outfits.
        if (unlockIf(hasEarned(save, weaponTable(number)), save.wp[number].state)) {
            save.newWeapon = number;
            return Unlock{number, std::nullopt};
        }
        if (const auto item = unlockOutfitItem(save, number)) return item;
    }
    return std::nullopt;
}

}  // namespace torvane
