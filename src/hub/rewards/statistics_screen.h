#pragma once

#include "hub/hub_screen.h"

namespace torvane {

/// The player's progress, in nine bars.
class StatisticsScreen final : public HubScreen {
public:
    StatisticsScreen() : HubScreen(MenuScreen::Statistics) {}

private:
    void setUp() override;
    void fillBars();
    void prog() override;
};

}  // namespace torvane
