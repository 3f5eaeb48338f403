#pragma once

#include "shell/game_clip.h"
#include "shell/sound/sound_ids.h"

namespace torvane {

/// The maker's splash or the game's intro. The root waits on it until it ends or is tapped.
class BootClip final : public GameClip {
public:
    struct Timing {
        Sfx sound;
        int firstVisibleFrame;
        int lastFrame;
    };
    static constexpr Timing splash{Sfx::Splash, 33, 167};
    static constexpr Timing intro{Sfx::Intro, 1, 120};

    explicit BootClip(Timing timing) : timing_(timing) {}

private:
    void onCreated() override;
    void onFrame(int frame) override;
    void resumeRoot();

    Timing timing_;
    bool tapped_ = false;
};

}  // namespace torvane
