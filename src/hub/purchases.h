#pragma once

#include "shell/pieces/figure.h"
#include "shell/save/save_record.h"

// What cash buys in the armory and the wardrobe. A purchase that returns false has changed nothing.

namespace torvane {

/// Takes the price from the player's cash, if there is enough.
bool pay(SaveRecord& save, int price);

bool isEquipped(const SaveRecord& save, int weapon);
void equip(SaveRecord& save, int weapon);
/// A new weapon is equipped at once.
bool buyWeapon(SaveRecord& save, int weapon, int price);

/// Whether the weapon has this statistic at all: assault weapons have no zoom or stability.
bool hasStat(int weapon, Stat stat);
bool canUpgrade(const SaveRecord& save, int weapon, Stat stat);
/// Starts an upgrade that lands with the next drop of the timers. One that is still running must be
/// landed first, as the record has room for only one.
bool buyUpgrade(SaveRecord& save, int weapon, Stat stat, int price);
/// The gold that finishes the weapon's running upgrade at once; 0 when none runs.
int goldToFinish(const WeaponRecord& weapon);

/// A new paint is applied at once.
bool buyPaint(SaveRecord& save, int weapon, int paint, int price);

/// What is still to pay for an item: nothing once it is owned, or while it is locked.
int priceDue(const SaveRecord& save, Member member, Garment garment, int item);
/// Makes both items of the outfit owned and worn. Paying is the caller's business.
void takeOutfit(SaveRecord& save, Member member, Outfit outfit);

}  // namespace torvane
