#pragma once

#include <array>

namespace torvane {

class Level;
class Random;
class WaypointGraph;
struct MissionState;

/// A mission's row of the settings table.
struct LevelSettings {
    int mission;
    int music;
    int obNb = 1;
    int firstObjective = 0;  ///< The text of line 1; the other lines follow it. Special stages have none.
    bool hintsOn = false;
    bool energyOn = false;
    bool protectOn = false;
    double wind = 0;
    double distance = 0;
    double hittSize = 1;  ///< Left at 1 it becomes 1.5 in a mission with a distance.
    bool lightedActivated = false;
    double smokeWindX = 0;
    double zoomAdjust = 1;
    double nightvision = 0;
    double hitedTimer_st = 120;

    int shootoutTimer = 0;
    std::array<int, 3> shootoutTimerReach{};
    std::array<int, 3> shootoutReach{};

    // Rules that only a mission or two depart from.
    double sightScale = 1;
    bool bottlesBreak = false;  ///< They also do while a stage's clock runs.
    bool actorHitsCount = true;
    bool slides = true;
    bool onlyUprightFire = false;
    int cutsceneAfterWin = 0;

    void applyTo(MissionState& state) const;
};

/// Throws std::out_of_range for a mission that has no level.
const LevelSettings& settingsOf(int mission);

/// Puts a mission's first persons and info texts into its level, and its routes into the graph.
void layOut(int mission, Level& level, WaypointGraph& graph, Random& random);

}  // namespace torvane
