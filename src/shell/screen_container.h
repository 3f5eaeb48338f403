#pragma once

#include "shell/game_clip.h"
#include "shell/places.h"
#include "stage/clip_ref.h"

namespace torvane {

class Screen;

/// Holds the one open screen of a place as its child `boxx`, and stands on the frame of that screen's
/// number. It opens the place's first screen by itself.
class ScreenContainer final : public GameClip {
public:
    explicit ScreenContainer(Place place) : place_(place) {}

    /// Only for GameRoot::changeMenu(), which is how screens are changed.
    void open(MenuScreen screen);

    MenuScreen openScreen() const { return MenuScreen{currentFrame()}; }
    /// Null until the first one has opened.
    Screen* screen() const;

private:
    void onCreated() override;
    void onFrame(int frame) override;
    MenuScreen enterHub();
    std::string symbolOf(MenuScreen screen) const;
    void holdPicture(const Screen& leaving);

    Place place_;
    bool opening_ = false;
    ClipRef<> heldPicture_;
    std::int64_t heldUntil_ = 0;
};

}  // namespace torvane
