#pragma once

#include "shell/game_root.h"

namespace torvane {

/// A clip without a picture that the sway curve places: ten frames later the sniper is heard to breathe,
/// unless somebody is speaking.
class BreathSound final : public GameClip {
public:
    BreathSound(Sfx normal, Sfx slowed) : normal_(normal), slowed_(slowed) {}

private:
    static constexpr int soundFrame = 10;

    void onFrame(int frame) override {
        if (frame != soundFrame) return;
        stop();
        const MissionState& state = root().mission;
        if (root().dialOn == 0 && state.run.sniper())
            root().sfxGo(state.run.slowmotion == 1 ? normal_ : slowed_);
    }

    Sfx normal_;
    Sfx slowed_;
};

}  // namespace torvane
