#pragma once

#include "shell/game_clip.h"

namespace torvane {

/// Shows the frames per second and the memory in use. Once the game has run a while, it also sets the
/// drawing's quality by the frame rate, if the graphics setting leaves that to it.
class FrameRateOverlay final : public GameClip {
public:
    void expose(Fields& fields) override;

private:
    void onCreated() override;
    void measure();
    void chooseQuality();

    int frames_ = 0;
    std::int64_t prevTimer_ = 0;
    std::int64_t curTimer_ = 0;
    int framerate_ = 0;
    int timerTakingEffect_ = 150;  ///< Frames before it may change the quality.
};

/// Shows which place and screen are open. Place the symbol `deleteTool_1` by hand to see it.
class LogOverlay final : public GameClip {
    void onCreated() override;
    std::string report() const;
};

}  // namespace torvane
