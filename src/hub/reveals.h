#pragma once

#include "shell/game_clip.h"

namespace torvane {

/// A chest that opens on a bonus, and pays it each time it plays.
class RewardReveal final : public GameClip {
    void onFrame(int frame) override;
};

}  // namespace torvane
