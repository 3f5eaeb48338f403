/*
 * Prepares a save record for a mission, enters it, and lets the marksman play it. The constructor
 * marks the tutorials as done, the equip methods then write weapon and levels into the record, and
 * start enters the mission. Equipping therefore belongs before start.
 */
#include "support/mission_game.h"

#include <algorithm>

#include "shell/weapon_needs.h"

namespace torvane {
namespace {

int firstWeaponFor(int mission) {
    const auto inOrderOfUnlocking = lvlWp(mission) == WeaponClass::Assault
                                        ? std::vector{3, 2, 1, 4, 5}
                                        : std::vector{7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (const int weapon : inOrderOfUnlocking) {
        const auto canBeMet = [&](const Need& need) { return levelThatMeets(weapon, need).has_value(); };
        // The first weapon in the list that can meet all the needs wins. A mission without needs
        // is met by the first one, which is 3 for the assault class and 7 otherwise.
        if (std::ranges::all_of(needsOf(mission), canBeMet)) return weapon;
    }
    throw std::runtime_error("no weapon meets the needs of mission " + std::to_string(mission));
}

WeaponRecord& equip(SaveRecord& save, int weapon) {
    (classOfWeapon(weapon) == WeaponClass::Assault ? save.wpAssault : save.wpSniper) = weapon;
    save.wp[weapon].state = Ownership::Owned;
    return save.wp[weapon];
}

}  // namespace

MissionGame::MissionGame(std::uint64_t seed, const PlatformOptions& options) : DrivenGame(options, seed) {
    root().gotoMainMenu();
    std::ranges::fill(root().userVars.tuto, Tutorial::Done);
}

void MissionGame::equipBarely(int mission, int weapon) {
    if (weapon == 0) weapon = firstWeaponFor(mission);
    WeaponRecord& record = equip(root().userVars, weapon);
    // Stats that the mission does not ask about keep the level they had. A weapon that cannot meet
    // a need makes value() throw.
    for (const Need& need : needsOf(mission)) record.level[need.stat] = levelThatMeets(weapon, need).value();
}

void MissionGame::equipFullyUpgraded(int weapon) {
    WeaponRecord& record = equip(root().userVars, weapon);
    for (const Stat stat : upgradableStats(weapon)) record.level[stat] = weaponTable(weapon).lastLevel(stat);
}

void MissionGame::start(int mission) {
    root().lvl = mission;
    root().gotoGameplay();
    driver.step();
}

void MissionGame::startInControl(int mission) {
    start(mission);
    driver.step(ticksPerSecond);
    // The wait is counted in game time: it throws after a further 60 seconds' worth of ticks.
    stepUntil([&] { return state().run.playerInControl(); }, 60 * ticksPerSecond);
}

Result MissionGame::play(const Plan::Orders& orders, int mostTicks) {
    return Marksman(driver, {.win = orders}).play(mostTicks);
}

}  // namespace torvane
