#pragma once

#include <map>
#include <optional>

#include "hub/map/friend_marker.h"
#include "hub/map/map_pin.h"

namespace torvane {

/// What stands on the world map, in map units: the missions' pins and the friends' pictures.
class PinLayer final : public GameClip {
public:
    /// A number without a pin gives the first mission's, since it may come from someone else's save.
    MapPin& pin(int mission) const;

    /// Updates the pins, dimming all but `revealed` unless that is 0, and showing only those that fit in
    /// `view` and clear of `keepOff`. Returns the one under the finger, or 0.
    int showPins(int revealed, std::optional<Point> finger, const Rect& view, const Rect& keepOff);
    /// Updates the pictures. Returns whose is under the finger: 0 for the player's, or a friend's number.
    std::optional<int> showFriends(std::optional<Point> finger);
    void hideAll();

private:
    void onCreated() override;
    void addMarker(int lastMission, std::shared_ptr<const Image> picture, bool ahead);
    void addMarkers();
    std::vector<Point> takenSpots() const;

    std::map<int, MapPin*> pins_;
    std::vector<FriendMarker*> markers_;  ///< The player's comes first.
};

}  // namespace torvane
