/*
 * Sends the game to load gameplay, then overwrites much of the root's save record with a fixed,
 * well-stocked state.
 */
#include "shell/aids/cheat_start.h"

#include <algorithm>

#include "shell/game_root.h"

namespace torvane {
namespace {

void openWardrobe(SaveRecord& save) {
    for (const Member member : allMembers) {
        // Wardrobe items become Unlocked, whereas the weapons in cheatStart() become Owned.
        std::ranges::fill(save.hat[member].items, Ownership::Unlocked);
        std::ranges::fill(save.clothes[member].items, Ownership::Unlocked);
        save.hat[member].worn = member == Member::Bram ? 2 : 1;
    }
    save.clothes[Member::Vorlan].worn = 2;
    save.clothes[Member::Bram].worn = 5;
    save.clothes[Member::Mirel].worn = 6;
}

void openMissions(SaveRecord& save) {
    std::ranges::fill(save.tuto, Tutorial::Done);
    std::ranges::fill(save.ac, true);
    // Must follow the fill, which would set it to true again.
    save.ac[3] = false;
    for (const int mission : allMissions()) save.lvl[mission] = 1;
    // The loop above writes 1 throughout, so these exceptions and the two below have to come after
    // it.
    for (const int mission : {5, 8, 10, 20, teaserPin}) save.lvl[mission] = missionOpen;
    save.lvl[3] = save.lvl[102] = 2;
}

}  // namespace

void cheatStart(GameRoot& root) {
    root.gotoLoadingGameplay();
    root.lvl = 2;

    SaveRecord& save = root.userVars;
    openWardrobe(save);
    openMissions(save);
    save.cash = 9'000'000;
    save.gold = 0;
    save.hints = 3;
    save.stamina = fullStamina;
    save.staminaTimer = Timers::staminaTimerSt;
    save.wpAssault = 3;
    save.wpSniper = weaponCount;
    for (WeaponRecord& weapon : save.wp) weapon.state = Ownership::Owned;
}

}  // namespace torvane
