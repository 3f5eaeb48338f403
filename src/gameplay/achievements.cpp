/*
 * Tests the mission's state against a table of conditions and hands the first new achievement to
 * the banner through the shared root. It reads the earned marks in `ac` but does not set them.
 */
#include "gameplay/achievements.h"

#include <utility>

#include "shell/game_root.h"

namespace torvane {

void checkMissionAchievements(GameRoot& root) {
    if (root.fromAchiv != 0) return;
    MissionState& state = root.mission;
    const ShotState& shots = state.shots;
    const bool won = root.music == Music::Win;
    // Energy is rounded before it is compared, so 7.5 already meets a demand for 8.
    const int energy = roundHalfUp(state.player.energy);
    const int lvl = root.lvl;

    // Table order is priority: with 1000 headshots and neither mark earned, number 1 is announced
    // first, and 2 has to wait for a later call.
    const std::pair<int, bool> conditions[] = {
        {1, root.userVars.st_headshots >= 300},
        {2, root.userVars.st_headshots >= 1000},
        {3, won && state.run.assault() && energy >= 8},
        {4, won && lvl == 5 && energy >= 8},
        {5, won && lvl == 19 && energy >= 7},
        {12, won && lvl > 2 && lvl != 6 && shots.headshots == 0 && state.people.enemiesKilled > 0},
        {13, won && state.run.assault() && shots.accuracy() >= 90},
        {14, won && lvl == 4 && !shots.gunHasBeenReloaded},
        {15, won && lvl >= 107 && lvl <= 109 && !shots.gunHasBeenZoomed},
    };
    for (const auto& [achievement, holds] : conditions) {
        if (!holds || root.userVars.ac[achievement]) continue;
        root.fromAchiv = achievement;
        state.hud.achivTimer = 4 * ticksPerSecond;
        return;
    }
}

}  // namespace torvane
