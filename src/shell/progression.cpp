/*
 * Works out totals, achievements and display texts from the save record and the weapon tables,
 * without changing either. `dueAchievement` walks the achievements in order and asks `holds` about
 * those not yet earned, which in turn leans on `isFullyUpgraded` and the range tests. The
 * formatting functions at the end stand alone and work only on their arguments.
 */
#include "shell/progression.h"

#include <algorithm>

#include "shell/text/unicode.h"
#include "stage/numbers.h"

namespace torvane {
namespace {

template <class Test>
bool anyOf(int first, int last, Test test) {
    for (int number = first; number <= last; ++number) {
        if (test(number)) return true;
    }
    return false;
}

template <class Test>
bool allOf(int first, int last, Test test) {
    // Looks for a number that fails, so it stops at the first one, and an empty range passes.
    return !anyOf(first, last, [&](int number) { return !test(number); });
}

bool ownsEveryItem(const SaveRecord& save, Member member) {
    return std::ranges::all_of(allGarments, [&](Garment garment) {
        const auto owned = [&](int item) {
            return save.outfit(member, garment).items[item] == Ownership::Owned;
        };
        return allOf(1, outfitCount(member, garment), owned);
    });
}

bool holds(int achievement, const SaveRecord& save, int stars) {
    const auto upgraded = [&](int weapon) { return isFullyUpgraded(save, weapon); };
    const auto owned = [&](int weapon) { return save.wp[weapon].state == Ownership::Owned; };
    // Weapons 3 and 7 count as owned but not as bought, so having just those two does not earn
    // achievement 11.
    const auto bought = [&](int weapon) { return owned(weapon) && weapon != 3 && weapon != 7; };
    const auto painted = [&](int weapon) { return save.wp[weapon].style != 0; };
    const auto flawless = [&](int mission) { return save.lvl[mission] == 3; };
    const auto dressedUp = [&](Member member) {
        // Item 1 is what a new record already owns for each member, so only wearing another one
        // counts as dressing up.
        return save.hat[member].worn != 1 || save.clothes[member].worn != 1;
    };

    switch (achievement) {
        case 6: return anyOf(1, 5, upgraded);
        case 7: return anyOf(7, 15, upgraded);
        case 8: return std::ranges::any_of(allMembers, dressedUp);
        case 9: return allOf(1, lastCampaignMission, flawless);
        case 10: return allOf(firstSpecialStage, lastSpecialStage, flawless);
        case 11: return anyOf(1, weaponCount, bought);
        case 16: return stars >= mostStars;
        case 17: return allOf(1, weaponCount, owned);
        case 18: return allOf(1, weaponCount, upgraded);
        case 19:
            return std::ranges::all_of(allMembers,
                                       [&](Member member) { return ownsEveryItem(save, member); });
        case 20: return allOf(1, weaponCount, painted);
        default: return false;  // The others are earned in missions.
    }
}

std::string twoDigits(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

int starTotal(const SaveRecord& save) {
    int total = 0;
    // Mission values can lie below zero as well as hold stars; those must not take stars away from
    // the total.
    for (const int mission : allMissions()) total += std::max(0, save.lvl[mission]);
    return total;
}

int myUpgradesTot(const SaveRecord& save) {
    int total = 0;
    for (int weapon = 1; weapon <= weaponCount; ++weapon) {
        // A new record gives these weapons their top levels for nothing, so counting them would
        // show upgrades that nobody bought.
        if (weaponTable(weapon).achievementToUnlock != 0) continue;
        // Levels start at 1, so a statistic at level 4 stands for 3 upgrades.
        for (const int level : save.wp[weapon].level) total += level - 1;
    }
    return total;
}

bool isFullyUpgraded(const SaveRecord& save, int weapon) {
    // Statistics that this weapon cannot upgrade are not looked at, so they never hold it back.
    return std::ranges::all_of(upgradableStats(weapon), [&](Stat stat) {
        return save.wp[weapon].level[stat] >= weaponTable(weapon).lastLevel(stat);
    });
}

std::optional<int> dueAchievement(const SaveRecord& save, int stars) {
    for (int achievement = 1; achievement <= achievementCount; ++achievement) {
        // The lowest number wins, and the same one comes back on every call until its `ac` flag is
        // set or its condition no longer holds.
        if (!save.ac[achievement] && holds(achievement, save, stars)) return achievement;
    }
    return std::nullopt;
}

std::string timerSeqGo(double frames, ClockFormat format) {
    // The cast drops the part of a second that has begun.
    const auto seconds = static_cast<std::int64_t>(std::max(0.0, frames) / ticksPerSecond);
    // 3909 seconds give 65 minutes, of which 5 remain after the hour, and 9 seconds: "05:09", or
    // "01:05:09" with hours.
    const std::string shortForm = twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
    return format == ClockFormat::Hours ? twoDigits(seconds / 3600) + ':' + shortForm : shortForm;
}

int specValue(Stat stat, double value) {
    // Reload and firing rate get better as their values fall, so they are subtracted: a firing
    // rate of 6 shows as 34.
    switch (stat) {
        case Stat::Zoom:
        case Stat::Stability: return roundHalfUp(value * 10);
        case Stat::Capacity: return roundHalfUp(value);
        case Stat::Reload: return roundHalfUp(100 - value);
        case Stat::FiringRate: return roundHalfUp(40 - value);
        case Stat::Power: return roundHalfUp(value / 2);
        default: return 0;
    }
}

std::string specCut(std::string_view name) {
    constexpr int room = 11;
    // Measured with the text functions rather than in bytes. A name of 11 stays whole, while one
    // of 12 loses its last character to a full stop.
    return textLength(name) <= room ? std::string(name) : textPrefix(name, room) + '.';
}

}  // namespace torvane
