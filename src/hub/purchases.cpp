/*
 * Applies purchases to the save record. Weapons, upgrades and paints go through pay before any
 * other change, so a refused payment leaves the record as it was. Outfits work in two steps:
 * priceDue tells the caller what to charge, and takeOutfit hands over the items without touching
 * the cash.
 */
#include "hub/purchases.h"

#include <algorithm>
#include <cmath>

#include "stage/numbers.h"

namespace torvane {
namespace {

void take(OutfitRecord& record, int item) {
    record.items[item] = Ownership::Owned;
    record.worn = item;
}

}  // namespace

bool pay(SaveRecord& save, int price) {
    // A price equal to the cash is accepted and leaves 0.
    if (save.cash < price) return false;
    save.cash -= price;
    return true;
}

bool isEquipped(const SaveRecord& save, int weapon) {
    return save.equipped(classOfWeapon(weapon)) == weapon;
}

// Each class has one slot, and whatever is not an assault weapon goes into the sniper one. The
// weapon it replaces stays owned.
void equip(SaveRecord& save, int weapon) {
    (classOfWeapon(weapon) == WeaponClass::Assault ? save.wpAssault : save.wpSniper) = weapon;
}

bool buyWeapon(SaveRecord& save, int weapon, int price) {
    if (!pay(save, price)) return false;
    save.wp[weapon].state = Ownership::Owned;
    equip(save, weapon);
    return true;
}

bool hasStat(int weapon, Stat stat) {
    return std::ranges::count(upgradableStats(weapon), stat) > 0;
}

bool canUpgrade(const SaveRecord& save, int weapon, Stat stat) {
    // hasStat comes first, so levels are compared only for a statistic that the weapon has.
    return hasStat(weapon, stat) && save.wp[weapon].level[stat] < weaponTable(weapon).lastLevel(stat);
}

bool buyUpgrade(SaveRecord& save, int weapon, Stat stat, int price) {
    if (!pay(save, price)) return false;
    WeaponRecord& record = save.wp[weapon];
    record.upgradeWhat = stat;
    // Only the timer starts here; the level itself is not raised.
    record.upgradeTimer = record.upgradeTimerStart = 1;
    return true;
}

int goldToFinish(const WeaponRecord& weapon) {
    // One gold covers 15 minutes, and a part counts in full: 16 minutes left cost 2 gold, and a
    // timer at 0 costs nothing.
    constexpr double framesPerGold = 15 * 60 * ticksPerSecond;
    constexpr double dearest = longestUpgradeFrames / framesPerGold;
    return static_cast<int>(std::clamp(std::ceil(weapon.upgradeTimer / framesPerGold), 0.0, dearest));
}

bool buyPaint(SaveRecord& save, int weapon, int paint, int price) {
    if (!pay(save, price)) return false;
    save.wp[weapon].ownsStyle[paint] = true;
    save.wp[weapon].style = paint;
    return true;
}

int priceDue(const SaveRecord& save, Member member, Garment garment, int item) {
    const bool onSale = save.outfit(member, garment).items[item] == Ownership::Unlocked;
    return onSale ? outfitTable(member, garment, item).price() : 0;
}

void takeOutfit(SaveRecord& save, Member member, Outfit outfit) {
    take(save.hat[member], outfit.hat);
    take(save.clothes[member], outfit.clothes);
}

}  // namespace torvane
