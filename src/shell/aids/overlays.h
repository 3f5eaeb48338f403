#pragma once

#include "shell/game_clip.h"

namespace torvane {

/// The build switch for the frame-rate overlay.
inline constexpr bool testingBuild = false;

/// Shows the frames per second and the memory in use.
class FrameRateOverlay final : public GameClip {
    void onCreated() override;
    void measure();

    int frames_ = 0;
    std::int64_t prevTimer_ = 0;
};

/// Shows which place and screen are open. Place the symbol `deleteTool_1` by hand to see it.
class LogOverlay final : public GameClip {
    void onCreated() override;
    std::string report() const;
};

}  // namespace torvane
