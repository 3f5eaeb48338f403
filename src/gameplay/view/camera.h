#pragma once

#include <optional>

#include "gameplay/mission_part.h"

namespace torvane {

/// Moves and scales the world so that the aim, or a scripted scene's anchor, is under the sight.
class Camera : MissionPart {
public:
    using MissionPart::MissionPart;

    Point toScreen(Point inLevel) const { return world().position() + inLevel * state().view.zoomed; }
    Point toLevel(Point onScreen) const { return (onScreen - world().position()) / state().view.zoomed; }

    /// Applies `zoom`, keeping the aim in the middle of the screen; in a scripted scene it only scales the
    /// world and aims the glide at the anchor.
    void zoomCheck();
    /// One step closer; from the overview, that raises the scope.
    void zoomIn();
    /// Puts a level point in the middle of the screen at once, at the scale `zoomed`.
    void centreOn(Point inLevel);

    void holdAssaultZoom();
    void follow();
    void shake();

private:
    Point offsetFor(Point inLevel) const { return screenCentre - inLevel * state().view.zoomed; }
    /// Keeps a scene of this extent over the whole screen. One too small for the screen is centred on it, or
    /// left where `whenTooSmall` says.
    Point keptInScene(Point offset, Point extent, std::optional<Point> whenTooSmall = {}) const;
    Point heldNearScene(Point offset) const;
    void headFor(Point offset, double speed);
    void followAnchor();
    void clickZoom();
};

}  // namespace torvane
