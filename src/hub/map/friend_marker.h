#pragma once

#include <span>

#include "shell/game_clip.h"

namespace torvane {

/// Puts a picture into the clip's `picBox.boxx`, in place of the last one, so that it fills the frame.
void showPortrait(const Clip& framed, std::shared_ptr<const Image> picture);

/// A player's picture on the world map, floating on a line from the pin of their last mission.
class FriendMarker final : public GameClip {
public:
    void tieTo(Point pin);
    /// Tries one spot near its pin, and takes it if it is clear of all of these.
    void seekSpot(std::span<const Point> taken);
    void drift();

    bool placed() const { return placed_; }
    Point spot() const { return spot_; }
    bool isUnder(Point finger) const;

private:
    bool placed_ = false;
    double findingSpotRange_ = 150;
    Point pin_;
    Point spot_;
    Point offset_;
    Point speed_;
};

}  // namespace torvane
