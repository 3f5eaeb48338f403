#pragma once

#include <string>

#include "shell/numbered_array.h"
#include "stage/geometry.h"

namespace torvane {

class Fields;

struct ObjectiveState {
    int obNb = 0;     ///< How many lines the mission has.
    int lvlPart = 0;  ///< The one under way; 0 before the first.
    NumberedArray<int, 4> obTxx;
    NumberedArray<bool, 4> obDone;
    int obViewTimer = 0;

    void expose(Fields& fields);
};

/// What a hint asks the player to do about its target.
enum class HintAction { Wait = 1, ShootPerson = 2, ShootSpot = 3, SetGauge = 5 };

struct HintState {
    bool hintsOn = false;  ///< Whether the mission offers the assistance button.
    bool mirelAssistanceOn = true;
    std::string hintTarget;  ///< A child of the level, or empty.
    HintAction hintShoot = HintAction::Wait;
    std::string hintTargetMem;
    HintAction hintShootMem = HintAction::Wait;
    int hintOpeningTimer = 0;
    int dialHintMem = 0;

    void expose(Fields& fields);
};

/// The HUD's arrows and clocks.
struct HudState {
    std::string targetWhat;  ///< The child of the level that the direction arrow points at, or empty.
    Point ally;              ///< The level point of the ally arrow; an x of 0 hides it.
    int tutoTimer = 90;
    int tutoOnTimer = 90;
    int staminaTimer = 120;
    int achivTimer = 0;
    int achivCheckTimer = 90;

    void expose(Fields& fields);
};

/// The goals of a special stage, for one, two and three stars.
struct SpecialStageState {
    int shootoutTimer = 0;  ///< Frames left; 0 when the stage is not timed.
    NumberedArray<int, 3> shootoutTimerReach;
    NumberedArray<int, 3> shootoutReach;  ///< Kills.
    int shootoutBeersMax = 0;
    int shootoutBeers = 0;

    bool countsKills() const { return shootoutReach[1] != 0; }
    bool timed() const { return shootoutTimerReach[3] > 0; }

    void expose(Fields& fields);
};

}  // namespace torvane
