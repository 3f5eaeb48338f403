/*
 * Holds the balance tables and the rules that read them. Weapons, items and members are numbered
 * from 1 and paints from 0, so lookups subtract one where an array needs it. Base prices pass
 * through discounted() on their way out, which keeps one discount in force everywhere.
 * exposeTables() walks the same lookups at the end and hands their results to the inspector under
 * built names.
 */
#include "shell/tables.h"

#include <algorithm>
#include <stdexcept>

#include "stage/clip.h"
#include "stage/fields.h"
#include "stage/numbers.h"

namespace torvane {
namespace {

/// A discount on every price, in per cent.
constexpr double rabate = 0;
// At 0 per cent this is 1 and prices stay as listed; at 20 it would be 0.8, and a price of 5000
// would become 4000.
constexpr double costMulti = 1 - rabate / 100;

// Name, stars, achievement, price; then zoom, stability, capacity, reload, firing rate and power by level.
// clang-format off
constexpr std::array<Weapon, weaponCount> weapons{{
    {"S.O. Shotgun", 23, 0, 5000,
     {{{2, 2, 2, 2}, {1, 2, 3, 3}, {2, -1, -1, -1}, {60, 50, 40, 35}, {17, 15, 13, 11}, {80, 90, 100, -1}}}},
    {"Spa 12", 7, 0, 7500,
     {{{2, 2, 2, 2}, {1, 2, 3, 3}, {8, 10, 12, 14}, {55, 45, 35, 30}, {15, 13, 11, 7}, {90, 95, 100, -1}}}},
    {"AK 47", 90, 0, 7500,
     {{{2, 2, 2, 2}, {1, 2, 3, 3}, {20, 25, 30, 35}, {45, 40, 35, 30}, {5, 4, 3, -1}, {25, 28, 34, 40}}}},
    {"FN FAL", 68, 0, 8900,
     {{{2, 2, 2, 2}, {1, 2, 3, 3}, {20, 25, 30, 35}, {45, 40, 35, 30}, {5, 4, 3, -1}, {34, 45, 55, 60}}}},
    {"M16", 80, 0, 9200,
     {{{2, 2, 2, 2}, {1, 2, 3, 3}, {25, 30, 35, 40}, {40, 30, 25, -1}, {4, 3, -1, -1}, {20, 40, 60, -1}}}},
    {"vepr", 0, 5, 10250,
     {{{2, 2, 2, 2}, {1, 2, 3, 3}, {25, 30, 35, -1}, {60, 40, 20, -1}, {4, 3, 2, 1}, {34, 50, 55, 80}}}},
    {"M21", 0, 0, 3500,
     {{{2, 2.2, 2.4, -1}, {1, 2, 3, 4}, {3, 5, 7, 8}, {65, -1, -1, -1}, {35, -1, -1, -1}, {34, 50, 55, -1}}}},
    {"Dragunov", 13, 0, 7500,
     {{{2, 2.4, 2.7, 2.9}, {1.5, 2.5, 3.5, 4.5}, {8, -1, -1, -1}, {60, 50, 45, 40}, {33, 28, 24, 20}, {40, -1, -1, -1}}}},
    {"Cheytac M200", 20, 0, 8900,
     {{{2.3, 2.5, 2.7, 3}, {3.5, -1, -1, -1}, {5, 7, 9, 13}, {50, -1, -1, -1}, {28, 22, 17, 15}, {50, 65, 68, 70}}}},
    {"FN Ballista", 34, 0, 9200,
     {{{2.5, -1, -1, -1}, {2.5, 3.5, 4.5, 5.5}, {10, -1, -1, -1}, {65, 60, 55, 50}, {38, 30, 25, 20}, {42, 65, 75, 100}}}},
    {"Barrett", 38, 0, 10250,
     {{{2.4, 2.7, 2.9, 3.1}, {3, 4, 5, 6}, {5, 7, 9, 10}, {55, 50, 40, 35}, {30, -1, -1, -1}, {55, -1, -1, -1}}}},
    {"VSK 94", 53, 0, 12000,
     {{{2.5, 2.7, 3, 3.3}, {3.5, 4.5, 5.5, 6.5}, {6, 8, 10, 12}, {45, -1, -1, -1}, {22, -1, -1, -1}, {38, 50, 75, 80}}}},
    {"WP1", 60, 0, 13200,
     {{{3, 3.2, 3.5, 3.8}, {5, -1, -1, -1}, {15, -1, -1, -1}, {80, 65, 40, 38}, {25, 22, 21, 17}, {34, 50, 65, -1}}}},
    {"SHQ-LG", 75, 0, 14900,
     {{{3.3, -1, -1, -1}, {4.5, 5.5, 6.5, 7.5}, {7, 10, 13, 16}, {70, 50, 45, 40}, {37, 27, 17, -1}, {40, -1, -1, -1}}}},
    {"GHT", 83, 0, 15100,
     {{{3.2, 3.8, 4.2, 4.5}, {5, 6, 7, 8}, {18, -1, -1, -1}, {55, 50, 45, 35}, {20, -1, -1, -1}, {34, 50, 65, -1}}}},
    {"TZEK 21", 0, 9, 17000,
     {{{3, 4.5, 4.7, 4.8}, {6, 7, 8, 9}, {8, 10, 12, 15}, {55, 50, 45, 28}, {20, 12, 11, 10}, {40, 55, 65, 85}}}},
    {"PGM 338", 0, 10, 20000,
     {{{4, 4.3, 4.6, 5}, {5.5, 6.5, 7.5, 8.5}, {8, 15, 18, 20}, {45, 40, 38, 32}, {25, 20, 15, 7}, {65, 75, 95, 100}}}},
}};
// clang-format on

constexpr std::array<int, lastPaint + 1> paintPrices{0,    7000, 7000, 5000, 5000, 5000, 7000, 7000,
                                                     5000, 5000, 4000, 5000, 4000, 5000, 8000};

// Stars, price.
constexpr OutfitItem vorlanHats[]{{0, 0}, {3, 2500}, {15, 3000}, {27, 2200}, {39, 3500}, {51, 4800}};
// A row's position is its item number, so {21, 7500} is item 3. A row put in the middle would
// renumber those after it.
constexpr OutfitItem vorlanClothes[]{{0, 0},     {9, 3500},  {21, 7500}, {33, 5000}, {45, 4250},
                                     {57, 3500}, {63, 5000}, {69, 7500}, {75, 5000}, {81, 4250}};
constexpr OutfitItem bramHats[]{{0, 0}, {6, 2500}, {18, 3000}, {30, 2500}, {42, 3500}, {54, 2500}};
constexpr OutfitItem bramClothes[]{{0, 0},     {12, 5000}, {24, 3500}, {36, 5000}, {48, 4250},
                                   {60, 7500}, {66, 5000}, {72, 3500}, {78, 4250}, {84, 5000}};
constexpr OutfitItem mirelHats[]{{0, 0}, {35, 2500}, {70, 3500}};
constexpr OutfitItem mirelClothes[]{{0, 0}, {14, 4250}, {44, 3500}, {65, 5000}, {83, 3500}, {105, 7500}};

// The list has 20 + 15 = 35 entries. Indexes 0 to 19 give missions 1 to 20, index 20 gives 101 and
// index 34 gives 115; the numbers between 20 and 101 are left out.
constexpr auto missions = [] {
    std::array<int, lastCampaignMission + lastSpecialStage - firstSpecialStage + 1> numbers{};
    for (int i = 0; i < std::ssize(numbers); ++i) {
        numbers[i] = i < lastCampaignMission ? i + 1 : firstSpecialStage + i - lastCampaignMission;
    }
    return numbers;
}();

int discounted(int basePrice) {
    return roundHalfUp(basePrice * costMulti);
}

// Members count from 1 and garments from 0, hence the single subtraction. The local array holds
// only spans over tables at namespace scope, so the returned span outlives the call.
std::span<const OutfitItem> itemsOf(Member member, Garment garment) {
    using Items = std::span<const OutfitItem>;
    constexpr std::array<std::array<Items, 2>, 3> items{
        {{vorlanHats, vorlanClothes}, {bramHats, bramClothes}, {mirelHats, mirelClothes}}};
    return items.at(static_cast<std::size_t>(member) - 1)[static_cast<std::size_t>(garment)];
}

// The getter keeps its own copy of the number, taken when the field is added.
void offer(Fields& fields, std::string name, double value) {
    fields.add({std::move(name), [value] { return value; }});
}

// The getter keeps only a view and makes a string on each read, so the text must outlive the
// field. The names passed here are string literals.
void offer(Fields& fields, std::string name, std::string_view text) {
    fields.add({std::move(name), [text] { return std::string(text); }});
}

// All four levels are offered for each statistic, so a level that a weapon lacks shows as -1.
void exposeWeapon(Fields& fields, int number) {
    const Weapon& weapon = weaponTable(number);
    offer(fields, numbered("wp.name", number), weapon.name);
    offer(fields, numbered("itemm.starsWp", number), weapon.starsToUnlock);
    offer(fields, numbered("cost.wp", number), weapon.price());
    for (const Stat stat : allStats) {
        const std::string family = numbered("wp." + std::string(keyOf(stat)), number);
        for (int level = 1; level <= topUpgradeLevel; ++level)
            offer(fields, numbered(family, level), weapon.value(stat, level));
    }
}

// The name's ending is built in two steps, first the member's number and then the item's.
void exposeOutfits(Fields& fields, Member member, Garment garment) {
    const std::string key(keyOf(garment));
    for (int item = 1; item <= outfitCount(member, garment); ++item) {
        const std::string which = numbered(numbered("", static_cast<int>(member)), item);
        const OutfitItem& row = outfitTable(member, garment, item);
        offer(fields, (garment == Garment::Hat ? "itemm.starsHat" : "itemm.starsClothes") + which,
              row.starsToUnlock);
        offer(fields, "itemm." + key + "Name" + which, outfitName(item));
        offer(fields, "cost." + key + which, row.price());
    }
}

}  // namespace

std::string_view keyOf(Stat stat) {
    constexpr std::array<std::string_view, 6> keys{"zoom",   "stability",  "capacity",
                                                   "reload", "firingRate", "power"};
    return keys.at(static_cast<std::size_t>(stat) - 1);
}

// Statistics and levels both count from 1. Stat::None or a level outside 1 to 4 throws, but a
// level that the weapon lacks comes back as noSuchLevel, which callers must not use as a quantity.
double Weapon::value(Stat stat, int level) const {
    return levels.at(static_cast<std::size_t>(stat) - 1).at(level - 1);
}

// Counts down from the top past the -1 entries: the M16's firing rate {4, 3, -1, -1} gives 2. Each
// row needs a real value at level 1, or the search would run to level 0 and throw.
int Weapon::lastLevel(Stat stat) const {
    int level = topUpgradeLevel;
    while (value(stat, level) == noSuchLevel) --level;
    return level;
}

int Weapon::price() const {
    return discounted(basePrice);
}

// Each level adds 15 per cent of the weapon's discounted price. For the Spa 12 at 7500, level 3
// costs 7500 * 0.45 = 3375.
int Weapon::upgradePrice(int level) const {
    return roundHalfUp(price() * (0.15 * level));
}

// Number 0 wraps to a huge index when it is converted, so it throws just as a number above 17
// does.
const Weapon& weaponTable(int weapon) {
    return weapons.at(weapon - 1);
}

// Goes by position in the table alone: the first six rows must stay the assault weapons.
WeaponClass classOfWeapon(int weapon) {
    return weapon <= lastAssaultWeapon ? WeaponClass::Assault : WeaponClass::Sniper;
}

// Skips the first two entries of allStats, which must therefore remain zoom and stability.
std::span<const Stat> upgradableStats(int weapon) {
    return std::span(allStats).subspan(classOfWeapon(weapon) == WeaponClass::Assault ? 2 : 0);
}

// Level 1 comes with the weapon, so each statistic adds its last level less one. The M21 adds 2 +
// 3 + 3 + 0 + 0 + 2 = 10. Weapons won by an achievement are left out, as they have nothing left to
// buy.
int totUpgrades() {
    int total = 0;
    for (int number = 1; number <= weaponCount; ++number) {
        const Weapon& weapon = weaponTable(number);
        if (weapon.achievementToUnlock != 0) continue;
        for (const Stat stat : upgradableStats(number)) total += weapon.lastLevel(stat) - 1;
    }
    return total;
}

int paintPrice(int paint) {
    return discounted(paintPrices.at(paint));
}

std::string_view keyOf(Garment garment) {
    return garment == Garment::Hat ? "hat" : "clothes";
}

int OutfitItem::price() const {
    return discounted(basePrice);
}

int outfitCount(Member member, Garment garment) {
    return static_cast<int>(itemsOf(member, garment).size());
}

// The range is checked here because indexing a span does not check it. The reference points into a
// constant table and stays valid.
const OutfitItem& outfitTable(Member member, Garment garment, int item) {
    if (item < 1 || item > outfitCount(member, garment))
        throw std::out_of_range("there is no such outfit item");
    return itemsOf(member, garment)[item - 1];
}

std::string_view outfitName(int item) {
    return item == 1 ? "(- - -)" : "";
}

std::span<const int> allMissions() {
    return missions;
}

// Any number that is not listed counts as a sniper mission, even one that is no mission at all.
WeaponClass lvlWp(int mission) {
    constexpr std::array assaults{8, 13, 19, 113, 114, 115};
    return std::ranges::count(assaults, mission) > 0 ? WeaponClass::Assault : WeaponClass::Sniper;
}

// The special stages come in threes: 101 to 103 give 1, Bottles, and 113 to 115 give 5, Defence.
// Numbers outside 101 to 115 can give a value that StageKind does not name, so exposeTables() asks
// isSpecialStage() first.
StageKind lvlTypee(int specialStage) {
    return StageKind{(specialStage - firstSpecialStage) / 3 + 1};
}

void exposeTables(Fields& fields) {
    offer(fields, "rabate", rabate);
    offer(fields, "costMulti", costMulti);
    offer(fields, "totUpgrades", totUpgrades());
    for (int weapon = 1; weapon <= weaponCount; ++weapon) exposeWeapon(fields, weapon);
    for (int paint = 0; paint <= lastPaint; ++paint)
        offer(fields, numbered("cost.style", paint), paintPrice(paint));
    for (const Member member : allMembers) {
        for (const Garment garment : allGarments) exposeOutfits(fields, member, garment);
    }
    for (const int mission : missions) {
        offer(fields, numbered("allVars.lvlWp", mission), static_cast<int>(lvlWp(mission)));
        if (isSpecialStage(mission))
            offer(fields, numbered("allVars.lvlTypee", mission), static_cast<int>(lvlTypee(mission)));
    }
}

}  // namespace torvane
