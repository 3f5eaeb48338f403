#pragma once

#include <vector>

#include "shell/game_clip.h"

namespace torvane {

/// `WoodParticules_1_440`: throws its children up and to the left, and lets them fall.
class Splinters final : public GameClip {
private:
    struct Splinter {
        Clip* clip;
        Point speed;
    };

    void onCreated() override;
    void launch();
    void fly();

    std::vector<Splinter> splinters_;
};

}  // namespace torvane
