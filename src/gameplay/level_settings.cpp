/*
 * Holds one constant row of rules per mission and looks rows up by number. A row names just the
 * fields that differ from the defaults in LevelSettings, in the order in which the struct declares
 * them, as designated initialisers require. Rules reach the game in two ways: applyTo copies most
 * of them into the mission's state, while others, such as music, sightScale, slides and
 * cutsceneAfterWin, are not copied and have to be read from the row itself.
 */
#include "gameplay/level_settings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "shell/mission_state.h"

namespace torvane {
namespace {

// clang-format off
constexpr LevelSettings table[] = {
    {.mission = 1,  .music = 7,  .firstObjective = 1, .sightScale = 1.25},
    {.mission = 2,  .music = 8,  .firstObjective = 2, .bottlesBreak = true, .cutsceneAfterWin = 11},
    {.mission = 3,  .music = 6,  .firstObjective = 3, .hintsOn = true},
    {.mission = 4,  .music = 9,  .firstObjective = 4, .hintsOn = true, .protectOn = true},
    {.mission = 5,  .music = 14, .obNb = 2, .firstObjective = 5, .hintsOn = true, .lightedActivated = true,
     .smokeWindX = 8},
    {.mission = 6,  .music = 13, .obNb = 2, .firstObjective = 7, .hintsOn = true},
    {.mission = 7,  .music = 6,  .obNb = 2, .firstObjective = 9, .hintsOn = true},
    {.mission = 8,  .music = 7,  .firstObjective = 11, .energyOn = true, .hittSize = 2},
    {.mission = 9,  .music = 9,  .obNb = 2, .firstObjective = 12, .hintsOn = true, .lightedActivated = true,
     .slides = false},
    {.mission = 10, .music = 12, .obNb = 2, .firstObjective = 14, .hintsOn = true, .wind = 120, .distance = 80},
    {.mission = 11, .music = 11, .obNb = 2, .firstObjective = 16, .hintsOn = true},
    {.mission = 12, .music = 10, .obNb = 2, .firstObjective = 18, .hintsOn = true, .wind = 65, .distance = 100},
    {.mission = 13, .music = 7,  .firstObjective = 20, .energyOn = true, .hittSize = 2, .onlyUprightFire = true},
    {.mission = 14, .music = 8,  .obNb = 2, .firstObjective = 21, .hintsOn = true, .protectOn = true},
    {.mission = 15, .music = 10, .firstObjective = 23, .hintsOn = true, .wind = -65, .distance = 90,
     .hittSize = 2, .actorHitsCount = false},
    {.mission = 16, .music = 6,  .obNb = 3, .firstObjective = 24, .hintsOn = true, .zoomAdjust = 1.4},
    {.mission = 17, .music = 11, .obNb = 2, .firstObjective = 27, .hintsOn = true, .wind = 100, .distance = 70,
     .hittSize = 3},
    {.mission = 18, .music = 9,  .firstObjective = 29, .hintsOn = true, .protectOn = true},
    {.mission = 19, .music = 14, .firstObjective = 30, .energyOn = true, .hittSize = 2, .slides = false},

    // Bottles against the clock
    {.mission = 101, .music = 8, .shootoutTimer = 3600, .shootoutTimerReach = {900, 1350, 2250}},
    {.mission = 102, .music = 8, .shootoutTimer = 3600, .shootoutTimerReach = {900, 1350, 2250}},
    {.mission = 103, .music = 8, .wind = -75, .shootoutTimer = 3600, .shootoutTimerReach = {900, 1350, 2250}},
    // Survival
    {.mission = 104, .music = 9, .energyOn = true, .hitedTimer_st = 300, .shootoutReach = {12, 25, 60}},
    {.mission = 105, .music = 9, .energyOn = true, .hitedTimer_st = 240, .shootoutReach = {15, 35, 70}},
    {.mission = 106, .music = 9, .energyOn = true, .hitedTimer_st = 150, .shootoutReach = {20, 40, 80}},
    // Quick draw
    {.mission = 107, .music = 6, .energyOn = true, .shootoutTimer = 900, .shootoutTimerReach = {0, 510, 600}},
    {.mission = 108, .music = 6, .energyOn = true, .shootoutTimer = 900, .shootoutTimerReach = {0, 390, 450}},
    {.mission = 109, .music = 6, .energyOn = true, .shootoutTimer = 900, .shootoutTimerReach = {0, 270, 300}},
    // Contracts
    {.mission = 110, .music = 10, .hintsOn = true, .wind = 35, .distance = 180},
    {.mission = 111, .music = 10, .obNb = 2, .hintsOn = true, .wind = -90, .distance = 155},
    {.mission = 112, .music = 10, .obNb = 2, .hintsOn = true, .wind = 200, .distance = 50, .nightvision = 0.95},
    // Endless defence
    {.mission = 113, .music = 7, .energyOn = true, .shootoutReach = {8, 16, 24}},
    {.mission = 114, .music = 7, .energyOn = true, .hittSize = 2, .shootoutReach = {12, 20, 30}},
    {.mission = 115, .music = 7, .energyOn = true, .shootoutReach = {14, 24, 35}},
};
// clang-format on

}  // namespace

// Writes a field even where the row leaves it at its default, so a value already in the state
// doesn't survive in any field set here. The objective texts are the exception.
void LevelSettings::applyTo(MissionState& state) const {
    state.objectives.obNb = obNb;
    for (int line = 1; firstObjective != 0 && line <= obNb; ++line)
        state.objectives.obTxx[line] = firstObjective + line - 1;
    state.hint.hintsOn = hintsOn;
    state.player.energyOn = energyOn;
    state.player.hitedTimer_st = hitedTimer_st;
    state.people.protectOn = protectOn;
    state.people.lightedActivated = lightedActivated;
    // Mission 12 has a distance and no size of its own, so it gets 1.5; mission 17 keeps its 3. A
    // row can't ask for exactly 1 together with a distance, since that looks the same as the
    // default.
    state.people.hittSize = distance != 0 && hittSize == 1 ? 1.5 : hittSize;
    state.gauges.wind.gageHandicap = wind;
    state.gauges.distance.gageHandicap = distance;
    state.view.zoomAdjust = zoomAdjust;
    state.scenery.smokeWindX = smokeWindX;
    state.scenery.nightvision = nightvision;
    state.special.shootoutTimer = shootoutTimer;
    // Both copies write three values from the start of the target, which must have room for them.
    // A row without reaches writes zeros.
    std::ranges::copy(shootoutTimerReach, state.special.shootoutTimerReach.begin());
    std::ranges::copy(shootoutReach, state.special.shootoutReach.begin());
}

// The reference points into the constant table, so it stays valid for the whole run and a caller
// may keep its address.
const LevelSettings& settingsOf(int mission) {
    for (const LevelSettings& row : table) {
        if (row.mission == mission) return row;
    }
    // Reached when no row matches, as for 0, 20 or 116, so callers never get a substitute row.
    throw std::out_of_range("Mission " + std::to_string(mission) + " has no level");
}

}  // namespace torvane
