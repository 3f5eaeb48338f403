#pragma once

#include "shell/game_clip.h"

namespace torvane {

/// Announces the upgrade that has just landed, over whatever is on screen, and then goes.
class UpgradeToast final : public GameClip {
public:
    void expose(Fields& fields) override;

private:
    void onCreated() override;
    void countDown();

    int timer_ = 68;
};

}  // namespace torvane
