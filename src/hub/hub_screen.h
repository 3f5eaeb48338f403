#pragma once

#include <string>

#include "shell/screen.h"

namespace torvane {

/// A screen of the hub, with the top bar and the ways out that most of them share (docs/widgets.md).
class HubScreen : public Screen {
public:
    /// Opens the shop at a section. Its Back leads to this screen.
    virtual void goShopping(Supply supply);
    /// Likewise the statistics.
    void openStatistics();

protected:
    explicit HubScreen(MenuScreen number) : number_(number) {}

    MenuScreen number() const { return number_; }

    /// Moves whichever parts of the top bar the screen has to the edges of the device, and writes the
    /// bar's heading. The buttons at its ends are the screen's own: see backButton() and optionsButton().
    void setUpTopBar(std::string heading = {});
    /// Moves a child that belongs to a corner of the design out to that corner of the device.
    void pin(std::string_view path, Corner corner) const;

    /// Opens the options if their button has been pressed. Their Back leads to this screen.
    void pollOptions(std::string_view buttonPath = "mc_9");
    /// Announces an achievement that is due. Its pop-up leads back to this screen.
    void checkAchievements();
    /// For a screen on which achievements are earned. Call it on every frame: it checks now and then.
    void watchAchievements();
    /// Turns a purchase down, and opens the shop at what the player lacks.
    void runShortOf(Supply supply);

private:
    static constexpr int framesBetweenChecks = 90;

    MenuScreen number_;
    int achivTimer_ = framesBetweenChecks;
};

}  // namespace torvane
