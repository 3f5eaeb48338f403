/*
 * Works out from the save how much of each collection the player has, as a value and a maximum.
 * Most tallies test each numbered item through `count`; stars and upgrades take their totals from
 * the progression functions.
 */
#include "hub/rewards/tallies.h"

#include "shell/progression.h"

namespace torvane {
namespace {

template <class Test>
Tally count(int first, int last, Test test) {
    // Both ends are included, so 1 to 20 makes a maximum of 20.
    Tally tally{.max = last - first + 1};
    for (int number = first; number <= last; ++number) tally.value += test(number) ? 1 : 0;
    return tally;
}

Tally operator+(Tally a, Tally b) {
    return {a.value + b.value, a.max + b.max};
}

// Item numbers start at 1, so a `firstItem` of 2 leaves out the first of each garment: five hats
// and six sets of clothes give a maximum of 4 + 5 = 9.
Tally outfitsFrom(int firstItem, const SaveRecord& save, Member member) {
    Tally tally;
    for (const Garment garment : allGarments) {
        const auto owned = [&](int n) { return save.outfit(member, garment).items[n] == Ownership::Owned; };
        tally = tally + count(firstItem, outfitCount(member, garment), owned);
    }
    return tally;
}

}  // namespace

std::string Tally::text() const {
    return '(' + std::to_string(value) + '/' + std::to_string(max) + ')';
}

Tally starTally(const SaveRecord& save) {
    return {starTotal(save), mostStars};
}

Tally missionTally(const SaveRecord& save, int first, int last, int stars) {
    return count(first, last, [&](int mission) { return save.lvl[mission] >= stars; });
}

Tally achievementTally(const SaveRecord& save) {
    return count(1, achievementCount, [&](int achievement) { return save.ac[achievement]; });
}

Tally weaponTally(const SaveRecord& save) {
    // A weapon that is unlocked but not yet owned does not count.
    return count(1, weaponCount, [&](int weapon) { return save.wp[weapon].state == Ownership::Owned; });
}

Tally upgradeTally(const SaveRecord& save) {
    return {myUpgradesTot(save), totUpgrades()};
}

Tally paintTally(const SaveRecord& save) {
    // Looks at the style alone, not at whether the weapon is owned.
    return count(1, weaponCount, [&](int weapon) { return save.wp[weapon].style > 0; });
}

Tally outfitTally(const SaveRecord& save, Member member) {
    return outfitsFrom(1, save, member);
}

Tally boughtOutfitTally(const SaveRecord& save) {
    Tally tally;
    for (const Member member : allMembers) tally = tally + outfitsFrom(2, save, member);
    return tally;
}

}  // namespace torvane
