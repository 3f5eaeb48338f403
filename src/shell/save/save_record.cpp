/*
 * Defines what a new game's record holds and which values each key of a saved one may take.
 * `expose` builds a `Keys` on the stack and passes it through the helpers, which register a getter
 * and a setter per value. The setters write straight into the record, so it must stay in place
 * while the fields are in use. Range, wholeness and extra conditions are checked before anything
 * is written, so a refused value leaves the record as it was.
 */
#include "shell/save/save_record.h"

#include <algorithm>
#include <cmath>

#include "stage/clip.h"
#include "stage/fields.h"

namespace torvane {
namespace {

// Generous, and far from anything that could overflow.
constexpr double latestTime = 1e12;

/// Offers values under their keys, each with the codes that it may take.
class Keys {
public:
    // The prefix is held by reference and must outlive this object. The finished keys hold their
    // own joined text.
    Keys(Fields& fields, const std::string& prefix, SaveRecord::Refusal refusal)
        : fields_(fields), prefix_(prefix), nearest_(refusal == SaveRecord::Refusal::TakeNearest) {}

    template <class T>
    void number(const std::string& key, T& value, double lowest, double highest,
                bool (*alsoNeeds)(int) = nullptr) {
        // `nearest_` is copied into the setter because the `Keys` object is gone by the time the
        // setter runs. Only `value` is held by reference.
        const auto set = [=, nearest = nearest_, &value](const FieldValue& from) {
            const double* offered = std::get_if<double>(&from);
            // NaN has no nearest allowed value, so it is refused in both modes.
            if (!offered || std::isnan(*offered)) return false;
            double given = *offered;
            // Whole-number keys are rounded before they are clamped: for a count, 2.6 becomes 3
            // and -3 becomes 0.
            if (nearest)
                given = std::clamp(std::is_floating_point_v<T> ? given : std::floor(given + 0.5), lowest,
                                   highest);
            if (!(given >= lowest && given <= highest)) return false;
            if (!std::is_floating_point_v<T> && given != std::floor(given)) return false;
            // Comes after the range check, so the cast to int gets a bounded number. It also
            // applies to a clamped value, which is why taking the nearest can still fail.
            if (alsoNeeds && !alsoNeeds(static_cast<int>(given))) return false;
            // Flags are stored as 1 for false and 2 for true; the getter below adds 1 to match.
            value = std::is_same_v<T, bool> ? static_cast<T>(given == 2) : static_cast<T>(given);
            return true;
        };
        const auto get = [&value] { return static_cast<double>(value) + (std::is_same_v<T, bool> ? 1 : 0); };
        fields_.add({prefix_ + key, get, set});
    }

    void flag(const std::string& key, bool& value) { number(key, value, 1, 2); }
    void count(const std::string& key, int& value) { number(key, value, 0, largestCount); }
    // The lower bound is negative, so a countdown that has run past zero is still accepted.
    void timer(const std::string& key, double& value, double longest = longestTimer) {
        number(key, value, -longestTimer, longest);
    }
    void ownership(const std::string& key, Ownership& value) { number(key, value, 0, 2); }

    /// An id too long to be real is refused whole: a part of one would be somebody else's.
    template <class T>
    void text(const std::string& key, T& value) {
        // Borrows the getter and setter that `Fields` makes for this type, then wraps the setter
        // in a length check. The length is counted in bytes.
        Fields plain;
        plain.add(prefix_ + key, value);
        Field field = plain.all().front();
        field.set = [set = std::move(field.set)](const FieldValue& from) {
            const auto* given = std::get_if<std::string>(&from);
            return !(given && given->size() > longestId) && set(from);
        };
        fields_.add(std::move(field));
    }

private:
    Fields& fields_;
    const std::string& prefix_;
    bool nearest_;
};

// Accepts 0 and below as well; the lower bound given with the key decides whether "none" is
// allowed. `hintActivated` starts at 0, `lvlLastPosi` at 1.
bool isMissionOrNone(int number) {
    return number <= lastCampaignMission || isSpecialStage(number);
}

void exposeSupplies(Keys& keys, SaveRecord& save) {
    keys.count("cash", save.cash);
    keys.count("gold", save.gold);
    keys.count("hints", save.hints);
    keys.number("hintActivated", save.hintActivated, 0, lastSpecialStage, isMissionOrNone);
    keys.count("stamina", save.stamina);
    // No countdown is ever given more than its whole length.
    keys.timer("staminaTimer", save.staminaTimer, staminaPointFrames);
    keys.timer("watchAdTimer_cash", save.watchAdTimer[Supply::Cash], advertRestFrames);
    keys.timer("watchAdTimer_gold", save.watchAdTimer[Supply::Gold], advertRestFrames);
    keys.timer("watchAdTimer_stamina", save.watchAdTimer[Supply::Stamina], advertRestFrames);
    keys.timer("watchAdTimer_hints", save.watchAdTimer[Supply::Hints], advertRestFrames);
    keys.number("timeStamp", save.timeStamp, 0, latestTime);
    keys.number("deviceTimeStamp", save.deviceTimeStamp, 0, latestTime);
}

void exposeProgress(Keys& keys, SaveRecord& save) {
    for (int mission = 1; mission <= save.lvl.last; ++mission) {
        // The numbers between the teaser pin and the first special stage get no key, so nothing is
        // stored for them.
        if (mission > teaserPin && mission < firstSpecialStage) continue;
        keys.number(numbered("lvl", mission), save.lvl[mission], missionNewlyOpened, 3);
    }
    keys.number("lvlLastPosi", save.lvlLastPosi, 1, lastSpecialStage, isMissionOrNone);
    for (int n = 1; n <= achievementCount; ++n) keys.flag(numbered("ac", n), save.ac[n]);
    keys.count("st_headshots", save.st_headshots);
    for (int n = 1; n <= save.tuto.last; ++n) keys.number(numbered("tuto", n), save.tuto[n], 1, 3);
    keys.count("rateGame", save.rateGame);
    keys.flag("facebookLike", save.facebookLike);
    keys.number("newWeapon", save.newWeapon, 0, weaponCount);
    keys.number("newSwag", save.newSwag, 0, decltype(OutfitRecord::items)::last);
}

void exposeWeapon(Keys& keys, WeaponRecord& weapon, int number) {
    keys.ownership(numbered("wp", number), weapon.state);
    // Every statistic gets a key, upgradable or not. Its top level comes from the weapon table, so
    // lowering it there makes higher stored levels refused.
    for (const Stat stat : allStats) {
        keys.number(numbered("wp_" + std::string(keyOf(stat)), number), weapon.level[stat], 1,
                    weaponTable(number).lastLevel(stat));
    }
    // The weapon's style key is also the stem of its paint keys: weapon 3 has `wp_style_3` for the
    // paint in use and `wp_style_3_2` for owning paint 2.
    const std::string style = numbered("wp_style", number);
    keys.number(style, weapon.style, 0, lastPaint);
    for (int paint = 0; paint <= lastPaint; ++paint)
        keys.flag(numbered(style, paint), weapon.ownsStyle[paint]);
    keys.number(numbered("wp_upgradeWhat", number), weapon.upgradeWhat, 0, allStats.size());
    keys.timer(numbered("wp_upgradeTimer", number), weapon.upgradeTimer, longestUpgradeFrames);
    keys.timer(numbered("wp_upgradeTimerStart", number), weapon.upgradeTimerStart, longestUpgradeFrames);
}

void exposeOutfit(Keys& keys, OutfitRecord& outfit, Member member, Garment garment) {
    const std::string family = numbered(keyOf(garment), static_cast<int>(member));
    keys.number(family, outfit.worn, 1, outfitCount(member, garment));
    // Ownership keys run to the end of the array, while `worn` stops at the number of outfits this
    // member has.
    for (int item = 1; item <= outfit.items.last; ++item)
        keys.ownership(numbered(family, item), outfit.items[item]);
}

}  // namespace

// Sets up a new game. Reading a save begins with this record too, so these values also stand in
// for keys that the save lacks.
SaveRecord::SaveRecord() {
    lvl[1] = missionOpen;
    // Whichever weapons the two slots start with are the ones owned.
    wp[wpAssault].state = wp[wpSniper].state = Ownership::Owned;
    for (int number = 1; number <= weaponCount; ++number) {
        const Weapon& weapon = weaponTable(number);
        wp[number].ownsStyle[0] = true;
        if (weapon.achievementToUnlock == 0) continue;
        // Weapons unlocked by an achievement start fully upgraded; the others keep their starting
        // levels.
        for (const Stat stat : upgradableStats(number)) wp[number].level[stat] = weapon.lastLevel(stat);
    }
    for (const Member member : allMembers) hat[member].items[1] = clothes[member].items[1] = Ownership::Owned;
}

// The order of the keys must not depend on `refusal`, because `recordFromJson` pairs a strict and
// a lenient list by position.
void SaveRecord::expose(Fields& fields, const std::string& prefix, Refusal refusal) {
    Keys keys(fields, prefix, refusal);
    keys.text("facebookID", facebookID);
    keys.flag("facebookNeverAsk", facebookNeverAsk);
    keys.text("username", username);
    exposeSupplies(keys, *this);
    exposeProgress(keys, *this);

    // The two ranges split the weapon numbers, so a save cannot put a weapon of one kind in the
    // other's slot.
    keys.number("wpAssault", wpAssault, 1, lastAssaultWeapon);
    keys.number("wpSniper", wpSniper, lastAssaultWeapon + 1, weaponCount);
    keys.number("armoryPosiY", armoryPosiY, -1e5, 1e5);
    for (int number = 1; number <= weaponCount; ++number) exposeWeapon(keys, wp[number], number);
    for (const Member member : allMembers) {
        for (const Garment garment : allGarments)
            exposeOutfit(keys, outfit(member, garment), member, garment);
    }
}

}  // namespace torvane
