#pragma once

#include <optional>

#include "hub/hub_screen.h"

namespace torvane {

/// A street of stalls that is dragged sideways, one for each supply. A stall's card trades an advert for a
/// reward, and then rests for twelve hours.
class Shop final : public HubScreen {
public:
    Shop() : HubScreen(MenuScreen::Shop) {}

    /// Scrolls to that supply's stall.
    void goShopping(Supply supply) override;

    void expose(Fields& fields) override;

private:
    struct Record {
        double sx = 0;  ///< Where the street is heading.
        double speedX = 0;
        std::optional<double> lastPosiX;
        int pressedTimer = 0;
        bool dragOn = false;                ///< The press can no longer be a tap.
        Supply fromClicked = Supply::None;  ///< The card that the press is on.
        bool staminaPrompt = false;
        int pressCooling = 0;  ///< Frames during which a release does nothing.
    };

    void setUp() override;
    void prog() override;

    void setUpPrompt();
    void showCards();
    void runPrompt();
    void leave();
    void followFinger();
    void moveStreet();
    void raiseCards();
    void takeTap();
    bool isResting(Supply supply) const { return userVars().watchAdTimer[supply] > 0; }

    Record aa;
};

}  // namespace torvane
