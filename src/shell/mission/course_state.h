#pragma once

#include "shell/tables.h"

namespace torvane {

class Fields;

/// Who drives the view.
enum class Act { Scripted = 0, Player = 1, BulletCamera = 2 };

/// The course of the mission: who is in control, how fast time runs, and the clocks of its ending.
struct CourseState {
    Act act = Act::Player;
    WeaponClass mode = WeaponClass::Sniper;
    double slowmotion = 1;  ///< The time scale: down to 0.1 while held, and 0 under the bullet camera.
    double timeLaps = 0;    ///< Frames of play.
    double winTimer = 120;
    double failTimer = 150;

    bool playerInControl() const { return act == Act::Player; }
    bool assault() const { return mode == WeaponClass::Assault; }
    bool sniper() const { return mode == WeaponClass::Sniper; }

    void expose(Fields& fields);
};

/// The player's life.
struct PlayerState {
    static constexpr double fullEnergy = 8;

    double energy = fullEnergy;
    bool energyOn = false;  ///< Whether enemies fire at the player.
    double hitedTimer = 0;  ///< The grace after a hit, during which enemy shots miss.
    double hitedTimer_st = 120;
    int bramSide = 1;  ///< The rifleman's facing: 1 right, -1 left.

    bool alive() const { return energy > 0; }

    void expose(Fields& fields);
};

}  // namespace torvane
