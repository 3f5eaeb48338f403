#pragma once

#include "platform/screen.h"

namespace torvane {

class Clip;
class Fields;

enum class Corner { None = 0, TopLeft, TopRight, BottomLeft, BottomRight };

/// Where the edges of the device lie, in design units. The design rectangle always shows whole, so at
/// least one of the two margins is 0.
struct ScreenFit {
    explicit ScreenFit(PixelSize device);

    double devW, devH;  ///< In pixels.
    Rect visible;
    double realW, realH;
    double adjustX, adjustY;  ///< The margin on each side of the design rectangle.
    /// The smallest box of the design's shape that covers the visible area.
    double bgScale, bgWidth, bgHeight, bgX, bgY;
    bool ration43On;  ///< The device is no wider than about 5:3.

    /// How far something that belongs to a corner moves from its place in the design.
    Point marginTo(Corner corner) const;
    /// Makes art that was drawn for the design rectangle cover the visible area.
    void cover(Clip& background) const;
    /// Stretches art that was drawn for the design rectangle over exactly the visible area, so that what
    /// it draws along its edges lies along the device's edges.
    void frame(Clip& border) const;

    void expose(Fields& fields) const;
};

}  // namespace torvane
