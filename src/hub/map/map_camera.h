#pragma once

#include "shell/touches.h"

namespace torvane {

/// Which part of the world map shows, and how fingers change that: one pans, two zoom.
class MapCamera {
public:
    static constexpr double farthest = 0.38;
    static constexpr double closest = 0.95;

    Point centre{1800, 855};  ///< The map point in the middle of the view.
    double zoomed = 1;

    /// Where on the screen the centre goes: the middle of what the top bar leaves of the map.
    void aimAt(Point middleOfView) { middle_ = middleOfView; }

    /// Call it on every frame. While `locked` the fingers move nothing. Returns whether one is panning.
    bool follow(const Touches& touches, bool locked);
    /// Where the map's top left corner goes on the screen.
    Point origin() const;

    /// Whether the touch has become a drag or a pinch, and so is no tap.
    bool dragging() const { return dragOn_; }
    /// Whether the touch is old enough to pan.
    bool touchSettled() const { return pressedTimer_ <= 0; }

    void expose(Fields& fields);

private:
    void pinch(const Touches& touches, bool locked);
    bool pan(const Touches& touches, bool locked);

    Point middle_{400, 240};
    bool dragOn_ = false;
    int pressedTimer_ = 10000;  ///< So long at first that a finger left over from another screen is ignored.
    Point lastPosi_;
    double lastHyp_ = 0;  ///< Between the two fingers; 0 while there is no pinch.
};

}  // namespace torvane
