#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "shell/numbered_array.h"
#include "shell/tables.h"
#include "stage/numbers.h"

namespace torvane {

class Fields;

inline constexpr int achievementCount = 20;
inline constexpr int fullStamina = 10;
inline constexpr int armoryTutorial = 11;
/// The frames that one point of stamina takes, and that an advert rests once it has paid.
inline constexpr int staminaPointFrames = 4 * 60 * ticksPerSecond;
inline constexpr int advertRestFrames = 12 * 3600 * ticksPerSecond;
/// The most that a stored timer holds either way, and the longest upgrade that the finish offer prices.
inline constexpr double longestTimer = 1e15;
inline constexpr double longestUpgradeFrames = 9999.0 * 15 * 60 * ticksPerSecond;
/// Many times any id that a social network gives. A longer one is refused whole: a part of it would be
/// somebody else's.
inline constexpr std::size_t longestId = 100;
/// The most that a count of the record (cash, say) holds: whatever the game writes, it reads back.
inline constexpr int largestCount = 2'000'000'000;

/// Adds to a count of the record, which stops at the most that it holds.
inline void addTo(int& count, int amount) {
    count = static_cast<int>(std::min<std::int64_t>(std::int64_t{count} + amount, largestCount));
}

enum class Ownership { Locked = 0, Unlocked = 1, Owned = 2 };
enum class Tutorial { NotShown = 1, Done = 2, Begun = 3 };
/// What the shop offers, and what a rewarded advert pays.
enum class Supply { None = 0, Cash, Gold, Stamina, Hints };

/// A mission's entry is one of these, or the best stars won in it.
inline constexpr int missionNewlyOpened = -2;  ///< The world map has yet to reveal it.
inline constexpr int missionLocked = -1;
inline constexpr int missionOpen = 0;

struct WeaponRecord {
    Ownership state = Ownership::Locked;
    NumberedArray<int, allStats.size()> level{1};  ///< By Stat.
    int style = 0;                                 ///< The paint applied.
    NumberedArray<bool, lastPaint, 0> ownsStyle;
    Stat upgradeWhat = Stat::None;
    double upgradeTimer = 0;  ///< Frames left; 0 or less when no upgrade runs.
    double upgradeTimerStart = 0;

    bool operator==(const WeaponRecord&) const = default;
};

/// One member's hats, or clothes.
struct OutfitRecord {
    int worn = 1;
    NumberedArray<Ownership, 30> items;

    bool operator==(const OutfitRecord&) const = default;
};

/// All of a player's progress. A default one is a new game.
struct SaveRecord {
    SaveRecord();

    std::string facebookID;  ///< Empty while the game is not linked to an account.
    bool facebookNeverAsk = false;
    std::optional<std::string> username;  ///< The id under which it was last sent to the cloud.

    int cash = 0;
    int gold = 3;
    int hints = 2;
    int hintActivated = 0;  ///< The mission whose hint is active, or 0.
    int stamina = fullStamina;
    double staminaTimer = 0;                ///< Frames until the next point.
    NumberedArray<double, 4> watchAdTimer;  ///< By Supply: frames until its advert is on offer again.
    std::int64_t timeStamp =
        0;  ///< The server's time up to which the clocks have been credited; 0 for never.
    /// This device's own clock at that same moment; 0 where an older build kept no such reading.
    std::int64_t deviceTimeStamp = 0;

    NumberedArray<int, 140> lvl{missionLocked};
    int lvlLastPosi = 1;
    NumberedArray<bool, achievementCount> ac;
    int st_headshots = 0;
    NumberedArray<Tutorial, 30> tuto{Tutorial::NotShown};
    int rateGame = 0;
    bool facebookLike = false;
    int newWeapon = 0;
    int newSwag = 0;

    int wpAssault = 3;
    int wpSniper = 7;
    double armoryPosiY = -1000;
    NumberedArray<WeaponRecord, weaponCount> wp;
    NumberedArray<OutfitRecord, allMembers.size()> hat;  ///< By Member.
    NumberedArray<OutfitRecord, allMembers.size()> clothes;

    bool hasWon(int mission) const { return lvl[mission] > missionOpen; }
    int equipped(WeaponClass kind) const { return kind == WeaponClass::Assault ? wpAssault : wpSniper; }
    /// A weapon's statistic at the level that the player has.
    double statOf(int weapon, Stat stat) const {
        return weaponTable(weapon).value(stat, wp[weapon].level[stat]);
    }
    OutfitRecord& outfit(Member member, Garment garment) {
        return (garment == Garment::Hat ? hat : clothes)[member];
    }
    const OutfitRecord& outfit(Member member, Garment garment) const {
        return (garment == Garment::Hat ? hat : clothes)[member];
    }

    enum class Refusal {
        Fail,
        TakeNearest,  ///< A number beyond its key's range takes the bound, and a fraction the nearest whole.
    };
    /// Every value under its stored key, such as "wp_power_7", after `prefix`. The keys are the file
    /// format. A value of the wrong type, or outside its key's codes, is refused.
    void expose(Fields& fields, const std::string& prefix = {}, Refusal refusal = Refusal::Fail);

    /// One flat JSON object, as stored on the device and in the cloud.
    std::string toJson() const;
    /// Nothing unless the text is a JSON object. A key that is missing keeps its fresh value, and one that
    /// is refused the nearest value that its key allows.
    static std::optional<SaveRecord> fromJson(std::string_view text);

    bool operator==(const SaveRecord&) const = default;
};

}  // namespace torvane
