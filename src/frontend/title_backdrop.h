#pragma once

#include "shell/game_clip.h"

namespace torvane {

/// The poster behind the main menu's screens: the city zooms into place and the squad slides in.
class TitleBackdrop final : public GameClip {
    void onCreated() override;
    void prog();
};

}  // namespace torvane
