#pragma once

#include "stage/geometry.h"

namespace torvane {

/// What the HUD leaves free on every screen: the sight's tube, as the scope rests in the middle of the
/// screen, and the sniper's head, hair and hat, where he stands in the overview.
struct KeptClear {
    static constexpr Point lensCentre{400, 240};
    /// The outer edge of every sight's tube.
    static constexpr double lensRadius = 230.5;
    static constexpr Rect head{670, 292, 766, 387};
    /// Between a piece and what it keeps clear of.
    static constexpr double gap = 4;
};

/// Where the controls that find their own place stand on a screen. Each starts from its place by the edges
/// of the visible area and goes the shortest way to a spot where its drawing is clear of the lens, of the
/// sniper's head, of the screen's edges and of the pieces placed before it, and its touch zone clear of the
/// other zones and of the drag area.
struct HudLayout {
    Point zoomSlider;
    /// How wide the slider is drawn, against its art: narrower only where it fits nowhere at full width.
    double zoomSliderAcross;
    /// The slider's zone across: as wide as the design's, cut back where it would meet a neighbour's.
    double zoomLeft, zoomRight;
    Point nightVisionButton;
    Point reloadButton;
    /// The middle of the energy bar across, and its top.
    Point energy;
    Point magazine;
    double magazineScale;
    /// The middle of the heat bar, shown in slow motion.
    Point heat;

    /// Half the width of the slider's knob as drawn at full width; its zone covers it.
    static constexpr double knobHalf = 18;

    /// For the visible area that these margins around the design give.
    static const HudLayout& of(Point margin);
};

}  // namespace torvane
