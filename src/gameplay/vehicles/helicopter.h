#pragma once

#include "shell/game_clip.h"

namespace torvane {

class Mission;

/// A helico_N of the level. It takes off, wanders over the scene firing bursts, and crashes when its
/// energy is gone.
class Helicopter final : public GameClip {
public:
    /// From Crashed on, each step is one more explosion.
    enum class Stade { New = 1, TakingOff, Choosing, Flying, Falling, Crashed, LastBlast = 9, Burning };

    static constexpr double fullEnergy = 500;

    Stade stade = Stade::New;
    double energy = fullEnergy;
    int posiStart = 0;      ///< The number of its markers pH_N and pHide_N.
    int crashDepth = 0;     ///< Where among the level's children its wreck's fire goes.
    double crashPosiY = 0;  ///< The level y of the ground that it falls to.

    /// Puts it on its marker, once the record above is filled in.
    void setOff();
    void update(double slowmotion);
    /// False if it was already going down.
    bool takeHit(double power);

    void expose(Fields& fields) override;

private:
    Mission& mission() const;
    /// The middle of its hull, in the level.
    Point centre() const { return position() - Point{0, 100 * scaleY()}; }

    void fly(double slowmotion);
    void takeOff(double slowmotion);
    void chooseLeg();
    void flyLeg(double slowmotion);
    void attack(double slowmotion);
    void fall(double slowmotion);
    void crash();
    void blowUp(double slowmotion);
    void trailSmoke(double slowmotion);

    double timer = 0;
    int side = 1;
    double sX = 0;  ///< The place and the scale at the end of this leg.
    double sY = 0;
    double sS = 0;
    double framee = 1;
    double attackTimer = 0;
    int bulletsToShoot = 0;
    double bulletsToShootTimer = 0;
    int attackSide = 1;  ///< The turret that fires next.
    double smokeTimer = 0;
};

}  // namespace torvane
