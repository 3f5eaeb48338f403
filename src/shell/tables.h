#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

// The game's balance: weapons, outfits, prices and the kinds of mission. None of it is saved.

namespace torvane {

class Fields;

// Weapons

inline constexpr int weaponCount = 17;
inline constexpr int lastAssaultWeapon = 6;
inline constexpr int topUpgradeLevel = 4;
inline constexpr int lastPaint = 14;  ///< Paint 0 is the standard finish.

enum class WeaponClass { Assault = 1, Sniper = 2 };

enum class Stat { None = 0, Zoom, Stability, Capacity, Reload, FiringRate, Power };
inline constexpr std::array allStats{Stat::Zoom,   Stat::Stability,  Stat::Capacity,
                                     Stat::Reload, Stat::FiringRate, Stat::Power};

/// As in the save keys: "zoom", "firingRate".
std::string_view keyOf(Stat stat);

struct Weapon {
    static constexpr double noSuchLevel = -1;

    std::string_view name;
    int starsToUnlock;
    int achievementToUnlock;  ///< 0 when stars unlock it. Such a prize comes fully upgraded.
    int basePrice;
    std::array<std::array<double, topUpgradeLevel>, allStats.size()> levels;

    double value(Stat stat, int level) const;
    int lastLevel(Stat stat) const;
    int price() const;
    /// What it costs to take any one statistic up to this level from the one below.
    int upgradePrice(int level) const;
};

const Weapon& weaponTable(int weapon);
WeaponClass classOfWeapon(int weapon);
/// Assault weapons have no zoom or stability to improve.
std::span<const Stat> upgradableStats(int weapon);
/// How many upgrades there are to buy in the whole game.
int totUpgrades();
int paintPrice(int paint);

// Outfits

enum class Member { Vorlan = 1, Bram = 2, Mirel = 3 };
inline constexpr std::array allMembers{Member::Vorlan, Member::Bram, Member::Mirel};

enum class Garment { Hat, Clothes };
inline constexpr std::array allGarments{Garment::Hat, Garment::Clothes};

/// As in the save keys: "hat", "clothes".
std::string_view keyOf(Garment garment);

struct OutfitItem {
    int starsToUnlock;
    int basePrice;

    int price() const;
};

int outfitCount(Member member, Garment garment);
/// Items are numbered from 1, which is owned from the start.
const OutfitItem& outfitTable(Member member, Garment garment, int item);
std::string_view outfitName(int item);

// Missions

inline constexpr int lastCampaignMission = 20;
inline constexpr int teaserPin = 21;
inline constexpr int firstSpecialStage = 101;
inline constexpr int lastSpecialStage = 115;

enum class StageKind { Bottles = 1, Survival, QuickDraw, Contract, Defence };

/// The campaign, then the special stages.
std::span<const int> allMissions();
constexpr bool isSpecialStage(int mission) {
    return mission >= firstSpecialStage && mission <= lastSpecialStage;
}
/// Whether the mission is played in the mission scene: the last campaign mission is told by cutscenes alone.
constexpr bool hasLevel(int mission) {
    return (mission >= 1 && mission < lastCampaignMission) || isSpecialStage(mission);
}
WeaponClass lvlWp(int mission);
StageKind lvlTypee(int specialStage);

/// Offers the tables to the inspector as `wp`, `itemm`, `cost` and `allVars`.
void exposeTables(Fields& fields);

}  // namespace torvane
