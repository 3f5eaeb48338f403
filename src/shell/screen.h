#pragma once

#include "shell/game_root.h"
#include "shell/widgets/button.h"
#include "shell/widgets/label.h"

namespace torvane {

/// One screen or panel. It is hidden when made, sets itself up on its next frame, and from the one after
/// that shows and runs prog() on every frame.
class Screen : public GameClip {
public:
    /// Whether setUp() has run. Until then the device's keys pass the screen by.
    bool ready() const { return ready_; }

    /// The Back key: presses `mc_0`, where there is one.
    virtual void onBack();
    /// The Menu key is taking the player out of the hub, or the app is closing.
    virtual void onAbandon() {}
    /// The app has lost the screen, and may be killed without another word.
    virtual void onBackground() {}

protected:
    static constexpr double offScreen = 1000;

    virtual void setUp() = 0;
    virtual void prog() = 0;

    /// An override calls this one.
    void onCreated() override;

    /// Call it on every frame: brings the screen in from `start` units to the right.
    void slideIn(double start = offScreen);

    void backButton(std::string_view path);
    void optionsButton(std::string_view path);
    void yesNoButtons(std::string_view yesPath, std::string_view noPath);

private:
    void run();

    bool ready_ = false;
    bool sliding_ = false;
};

}  // namespace torvane
