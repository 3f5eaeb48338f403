#pragma once

#include <optional>

#include "shell/game_clip.h"
#include "shell/text/language.h"

namespace torvane {

/// Tells the player, in a strip under the top bar, that their progress is not reaching the device. It lets
/// every touch through, stays out of missions and cutscenes, and goes once a save has succeeded.
class SaveWarning final : public GameClip {
private:
    void onCreated() override;
    void prog();

    std::optional<Language> written_;
};

}  // namespace torvane
