#pragma once

#include "shell/game_clip.h"

// Pieces of scenery whose cues need code. Those that only hide, show and stop are in
// data/art/missions/pieces.svg.

namespace torvane {

/// Where a bullet strikes in an animated piece: each time the timeline places it, it bursts once.
class ImpactEmitter final : public GameClip {
    void onFrame(int frame) override;
};

/// A sky whose four loops cloud_1 to cloud_4 run out of step.
class CloudySky final : public Clip {
    void onFrame(int frame) override;
};

}  // namespace torvane
