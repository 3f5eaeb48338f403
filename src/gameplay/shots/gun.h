#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

class Bullet;

/// The player's weapon: its magazine, its shots and their flight.
class Gun : MissionPart {
public:
    using MissionPart::MissionPart;

    /// Takes up the equipped weapon, with its statistics at the player's upgrade levels.
    void equip();
    void reload();
    void shoot();
    void flyBullets();

    /// How many frames a bullet takes, that of its shot included.
    int flightFrames() const;
    bool bulletInFlight() const;

private:
    WeaponState& weapon() const { return state().weapon; }

    void startReload();
    void finishReload();
    void fire();
    void launch(Point landing);
    Bullet& pooledBullet(int number) const;
    double flightStep() const;
    Point aimedPoint() const;
    void turnRifleman(Point target);
};

/// One of the pool bullet_N. Frame 1 is idle and frame 2 in flight.
class Bullet final : public Clip {
public:
    Point landing;
    double stade = 0;  ///< How far it has flown; it lands above 50.
    double power = 0;

    void expose(Fields& fields) override;
};

}  // namespace torvane
