#pragma once

#include <string_view>

#include "hub/easing.h"
#include "shell/game_root.h"

namespace torvane {

/// A panel or a button that slides up from the bottom edge of the device to its place in the art.
class Drawer {
public:
    /// `share` is how much of the way it comes on each frame.
    Drawer(const GameClip& screen, std::string_view path, double share)
        : clip_(screen.child(path)),
          home_(clip_.position() + Point{0, screen.root().rd.adjustY}),
          share_(share) {
        shut();
    }

    /// Call it on every frame.
    void slideOut() const {
        clip_.setVisible(true);
        easePosition(clip_, home_, share_);
    }

    void shut() const {
        constexpr double depth = 220;
        clip_.setVisible(false);
        clip_.setPosition(home_ + Point{0, depth});
    }

    Clip* operator->() const { return &clip_; }

private:
    Clip& clip_;
    Point home_;
    double share_;
};

}  // namespace torvane
