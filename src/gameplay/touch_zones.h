#pragma once

#include <algorithm>

#include "gameplay/hud_layout.h"
#include "stage/geometry.h"

namespace torvane {

/// Where the controls of a mission are, on the stage. Set-up puts each control's art at its point here, so
/// a control is drawn about its own origin and within its zone. No two zones overlap.
struct TouchZones {
    /// The margins between the 800 x 480 design and the edges of the screen.
    Point margin;
    /// The controls that find their place on each screen.
    const HudLayout& layout = HudLayout::of(margin);

    /// A touch from here on belongs to one control, or locks them all.
    static constexpr double rightHandEdge = 500;
    /// From the slider's origin to the lowest zoom, upwards.
    static constexpr double zoomSliderReach = 110;

    Point zoomSlider() const { return layout.zoomSlider; }
    Point reloadButton() const { return layout.reloadButton; }
    Point nightVisionButton() const { return layout.nightVisionButton; }
    Point triggerButton() const { return Point{741, 421} + margin; }
    Point assistanceButton() const { return {742.5 + margin.x, 100 - margin.y}; }
    Point gauges() const { return {70 - margin.x, 215}; }
    Point windGauge() const { return gauges() - Point{0, 35}; }
    Point distanceGauge() const { return gauges() + Point{0, 35}; }

    Rect drag() const { return {-margin.x, -far, 540 + margin.x, far}; }
    /// Taken out of the drag area in a mission with wind or distance.
    Rect gaugeCorner() const { return {-far, -far, 140, 300}; }
    Rect wind() const { return around(windGauge(), 50, 30); }
    Rect distance() const { return around(distanceGauge(), 50, 30); }
    /// A stronger scope has a longer slider.
    Rect zoom(double zoomMax) const {
        return {layout.zoomLeft, 70, layout.zoomRight, std::min(zoomMax * 240 / 4.35 + 130, 340.0) + 30};
    }
    Rect reload() const { return around(reloadButton(), 33, 38); }
    Rect nightVision() const { return around(nightVisionButton(), 45, 45); }
    Rect trigger() const { return {682 + margin.x, 362 + margin.y, far, far}; }
    Rect assistance() const { return around(assistanceButton(), 57.5, 30); }
    /// Around the pause button: a press here does not fire an assault weapon.
    Rect pause() const { return {-far, -far, 71 - margin.x, 61 - margin.y}; }

private:
    static constexpr double far = 1e6;

    static Rect around(Point centre, double across, double down) {
        return {centre.x - across, centre.y - down, centre.x + across, centre.y + down};
    }
};

}  // namespace torvane
