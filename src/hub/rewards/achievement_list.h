#pragma once

#include <optional>

#include "hub/hub_screen.h"

namespace torvane {

/// All the achievements, earned or not, in a list that is dragged up and down.
class AchievementList final : public HubScreen {
public:
    AchievementList() : HubScreen(MenuScreen::AchievementList) {}

    void expose(Fields& fields) override;

private:
    struct Record {
        double posiY = 0;  ///< Where the list is heading.
        double speedY = 0;
        std::optional<double> lastPosiY;  ///< The finger, a frame ago.
        int achivTot = 0;
    };

    void setUp() override;
    void fillRow(int achievement);
    void prog() override;
    void followFinger();
    void scroll();

    Record aa;
};

}  // namespace torvane
