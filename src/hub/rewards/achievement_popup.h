#pragma once

#include <optional>

#include "hub/hub_screen.h"

namespace torvane {

/// Records the waiting achievement, announces it with a fanfare, and offers to share it.
class AchievementPopup final : public HubScreen {
public:
    AchievementPopup() : HubScreen(MenuScreen::AchievementEarned) {}

    void onBack() override { button("mc_1").press(); }

    void expose(Fields& fields) override;

private:
    struct Record {
        int timer = 190;  ///< Frames left of the fanfare.
        int achiv = 0;
        std::optional<bool> muzMem;  ///< The music switch as it was, once the fanfare has muted it.
        std::string fb_link;
        std::string fb_imgUrl;
    };

    void setUp() override;
    void prog() override;
    void onRemoved() override;

    void playFanfare();
    void moveButtons(double down);
    void shareFacebook();
    void leave();

    Record aa;
};

}  // namespace torvane
