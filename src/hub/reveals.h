#pragma once

#include "shell/game_clip.h"

namespace torvane {

/// A friend's result on a mission brief. Frame 1 hides it; played from frame 2, it pops in and stays.
class FriendBox final : public Clip {
    void onFrame(int frame) override;
};

/// A chest that opens on a bonus, and pays it each time it plays.
class RewardReveal final : public GameClip {
    void onFrame(int frame) override;
};

}  // namespace torvane
