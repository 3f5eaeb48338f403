#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// Plays a mission's decisive shot as a slowed close-up, and lands it at the end.
class BulletCamera : MissionPart {
public:
    using MissionPart::MissionPart;

    /// Takes over a shot if the level calls it decisive and nothing speaks against it.
    bool takeOver(Point landing);
    void update();

private:
    BulletCameraState& shot() const { return state().bulletCamera; }
    Clip& bullet() const { return world().child("slowbullet"); }
    Clip& glow() const { return world().child("slowbulletFlare"); }

    void begin();
    void runStages();
    void frameBullet();
    void end();
};

}  // namespace torvane
