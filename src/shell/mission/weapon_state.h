#pragma once

#include "stage/geometry.h"
#include "stage/numbers.h"

namespace torvane {

class Fields;

enum class Reloading { Ready = 1, Asked = 2, Running = 3 };

/// What a bullet can strike.
enum class Struck { Nothing, Wall, Person, Bottle, Actor, Helicopter, Car };

/// The weapon in the player's hands.
struct WeaponState {
    int wpUsed = 0;
    bool wpAutomatic = false;
    double stability = 0;
    double power = 0;
    int magCapacity = 0;
    int mag = 0;
    double cooling = 0;  ///< Frames until it can fire again.
    double cooling_st = 0;

    Reloading reloading = Reloading::Ready;
    double reloadTime = 0;  ///< Frames that a whole magazine takes.
    double reloadingTimer = 0;
    double reloadingFrame = 1;

    bool shotgun() const { return wpUsed <= 2; }
    bool beingReloaded() const { return reloading == Reloading::Running; }

    void expose(Fields& fields);
};

/// The player's shots and what came of them.
struct ShotState {
    double bulletSpeed = 10.4;
    int bullet_nb = 1;
    int bramBullet_nb = 1;
    Point lastBullet;  ///< The level point where the last one landed.
    Struck whatTouched_typee = Struck::Nothing;
    int whatTouched_nb = 0;

    int bulletsShot = 0;
    int bulletsHit = 0;
    bool bulletsHitCan = false;  ///< Whether the last pull of the trigger may still count a hit.
    int headshots = 0;
    bool gunHasBeenReloaded = false;
    bool gunHasBeenZoomed = false;

    /// In percent; 0 before the first shot.
    int accuracy() const { return bulletsShot == 0 ? 0 : roundHalfUp(bulletsHit * 100.0 / bulletsShot); }

    void expose(Fields& fields);
};

}  // namespace torvane
