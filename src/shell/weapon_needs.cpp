/*
 * Finds what a mission demands of a weapon and how the player's weapon compares. A table row
 * becomes a list of needs, from which missingNeeds drops those that the equipped weapon meets; the
 * two level searches then look for an upgrade that closes a gap. One of them compares exact values
 * and the other the values as shown, so they can settle on different levels. Nothing here changes
 * the save record.
 */
#include "shell/weapon_needs.h"

#include <algorithm>

#include "shell/progression.h"

namespace torvane {
namespace {

struct MissionNeeds {
    int mission;
    // needsOf pairs these with allStats by index, so the columns have to keep its order.
    std::array<double, allStats.size()> values;  ///< 0 for no need.
};

// clang-format off
constexpr MissionNeeds table[] = {
    //     zoom stab. cap. reload rate power
    {4,   {0,   0,    7,   0,     0,   0}},
    {5,   {2.2, 0,    7,   0,     0,   0}},
    {6,   {2.2, 2.5,  0,   0,     0,   0}},
    {7,   {0,   2.5,  7,   0,     0,   40}},
    {9,   {0,   0,    7,   50,    0,   0}},
    {10,  {2.7, 2.5,  0,   0,     0,   0}},
    {11,  {2.7, 3.5,  0,   0,     0,   0}},
    {12,  {2.9, 3.5,  0,   0,     0,   0}},
    {13,  {0,   0,    0,   50,    0,   40}},
    {14,  {2.9, 0,    10,  0,     0,   0}},
    {15,  {0,   4,    0,   0,     0,   0}},
    {16,  {3,   0,    0,   0,     0,   0}},
    {17,  {0,   5,    0,   0,     0,   0}},
    {18,  {0,   0,    12,  50,    0,   0}},
    {19,  {0,   0,    0,   0,     4,   0}},
    {101, {2.5, 0,    0,   0,     0,   0}},
    {102, {2.5, 3,    0,   0,     0,   0}},
    {103, {2.5, 3.5,  10,  0,     0,   0}},
    {104, {2.5, 0,    0,   0,     0,   0}},
    {105, {2.5, 3,    0,   0,     0,   0}},
    {106, {2.5, 3.5,  10,  0,     0,   0}},
    {107, {3,   0,    0,   0,     0,   0}},
    {108, {3.5, 0,    0,   0,     0,   0}},
    {109, {4,   0,    0,   0,     0,   0}},
    {110, {2.5, 0,    0,   0,     0,   0}},
    {111, {3,   0,    0,   0,     0,   0}},
    {112, {4,   0,    0,   0,     0,   0}},
    {113, {0,   0,    0,   0,     0,   40}},
    {114, {0,   0,    0,   0,     7,   40}},
    {115, {0,   0,    0,   0,     7,   40}},
};
// clang-format on

}  // namespace

bool Need::isMetBy(double weaponValue) const {
    // Mission 9 asks for a reload of 50, which 45 meets and 55 does not; its capacity of 7 is met
    // by 8 and not by 6. An equal value meets either kind.
    const bool lessIsBetter = stat == Stat::Reload || stat == Stat::FiringRate;
    return lessIsBetter ? weaponValue <= value : weaponValue >= value;
}

std::vector<Need> needsOf(int mission) {
    std::vector<Need> needs;
    const auto row = std::ranges::find(table, mission, &MissionNeeds::mission);
    // A mission without a row, such as 8, asks for nothing, so every weapon will do.
    if (row == std::end(table)) return needs;
    for (std::size_t i = 0; i < allStats.size(); ++i) {
        if (row->values[i] > 0) needs.push_back({allStats[i], row->values[i]});
    }
    return needs;
}

int weaponFor(const SaveRecord& save, int mission) {
    return save.equipped(lvlWp(mission));
}

bool meets(const SaveRecord& save, int weapon, const Need& need) {
    return need.isMetBy(save.statOf(weapon, need.stat));
}

std::vector<Need> missingNeeds(const SaveRecord& save, int mission) {
    std::vector<Need> needs = needsOf(mission);
    std::erase_if(needs, [&](const Need& need) { return meets(save, weaponFor(save, mission), need); });
    return needs;
}

std::optional<int> levelThatMeets(int weapon, const Need& need) {
    const Weapon& model = weaponTable(weapon);
    for (int level = 1; level <= model.lastLevel(need.stat); ++level) {
        if (need.isMetBy(model.value(need.stat, level))) return level;
    }
    return std::nullopt;
}

std::optional<int> catchUpLevel(const SaveRecord& save, int weapon, const Need& need) {
    const Weapon& model = weaponTable(weapon);
    const int shownNeed = specValue(need.stat, need.value);
    for (int level = std::max(2, save.wp[weapon].level[need.stat]); level <= topUpgradeLevel; ++level) {
        const double value = model.value(need.stat, level);
        // The first level that the weapon lacks ends the search.
        if (value == Weapon::noSuchLevel) return std::nullopt;
        // The test is >= for reload and firing rate too, unlike in isMetBy, so it relies on shown
        // figures that rise as the weapon improves.
        if (specValue(need.stat, value) >= shownNeed) return level;
    }
    return std::nullopt;
}

}  // namespace torvane
