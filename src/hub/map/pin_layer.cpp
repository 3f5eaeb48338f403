/*
 * Keeps the map's pins and the friends' markers and updates both once a frame for the screen that
 * owns them. The pins are gathered when the clip is created, the markers later, once the pictures
 * have settled. showPins and showFriends also report what the finger is on, and the markers use
 * the pins' positions as anchors and as places to avoid.
 */
#include "hub/map/pin_layer.h"

#include <algorithm>

#include "shell/game_root.h"

namespace torvane {
namespace {

constexpr int mostFriends = 10;
constexpr double dimmed = 0.3;

}  // namespace

void PinLayer::onCreated() {
    for (const int mission : allMissions()) pins_[mission] = &child<MapPin>(numbered("mc", mission));
    pins_[teaserPin] = &child<MapPin>(numbered("mc", teaserPin));
}

MapPin& PinLayer::pin(int mission) const {
    // The fallback relies on onCreated having stored a pin for mission 1; without it at() would
    // throw.
    return *pins_.at(pins_.contains(mission) ? mission : 1);
}

int PinLayer::showPins(int revealed, std::optional<Point> finger, const Rect& view, const Rect& keepOff) {
    int touched = 0;
    for (const auto& [mission, pin] : pins_) {
        pin->showMission(mission);
        pin->fitTo(scaleX());
        pin->setAlpha(revealed == 0 || revealed == mission ? 1 : dimmed);
        // followView stands first because && stops at the first false: behind the other tests, it
        // would be skipped during a reveal or without a finger, and the pin would lose track of
        // the view.
        const bool over = pin->followView(view, keepOff) && revealed == 0 && finger && pin->isUnder(*finger);
        pin->highlight(over);
        if (over) touched = mission;
    }
    return touched;
}

std::optional<int> PinLayer::showFriends(std::optional<Point> finger) {
    if (userVars().facebookID.empty()) return std::nullopt;
    // addMarkers always adds the player's own marker, so the list is not empty afterwards and the
    // set is built only once.
    if (markers_.empty() && root().fb.picturesSettled()) addMarkers();

    std::optional<int> touched;
    for (int number = 0; FriendMarker * marker : markers_) {
        // The taken spots are gathered afresh for each marker, so one placed earlier in this loop
        // already counts. A marker that finds no spot stays hidden and tries again in the next
        // frame.
        if (!marker->placed()) marker->seekSpot(takenSpots());
        if (marker->placed()) marker->drift();
        marker->setVisible(marker->placed());
        if (finger && marker->isUnder(*finger)) touched = number;
        ++number;
    }
    return touched;
}

void PinLayer::hideAll() {
    for (const auto& [mission, pin] : pins_) pin->hideAtOnce();
    for (FriendMarker* marker : markers_) marker->setVisible(false);
}

void PinLayer::addMarkers() {
    const Friends& fb = root().fb;
    // The player goes first so that a marker's index equals the number showFriends returns, with
    // friends counted from 1. With 14 friends the loop stops at 10, which makes 11 markers.
    addMarker(userVars().lvlLastPosi, fb.pic, false);
    for (int number = 1; number <= std::min(fb.friendsTot(), mostFriends); ++number)
        addMarker(fb[number].lvlLastPosi, fb[number].pic, fb[number].missionsAheadOf(userVars()) > 0);
}

void PinLayer::addMarker(int lastMission, std::shared_ptr<const Image> picture, bool ahead) {
    auto& marker =
        add<FriendMarker>("facebookPicBox", numbered("facebookUser", static_cast<int>(markers_.size())));
    marker.setDepth(0);  // Its line passes under the pins.
    marker.tieTo(pin(lastMission).position());
    marker.child("alertBoxx").setVisible(ahead);
    showPortrait(marker, std::move(picture));
    markers_.push_back(&marker);
}

std::vector<Point> PinLayer::takenSpots() const {
    std::vector<Point> spots;
    for (const auto& [mission, pin] : pins_) spots.push_back(pin->position());
    for (const FriendMarker* marker : markers_) {
        if (marker->placed()) spots.push_back(marker->spot());
    }
    return spots;
}

}  // namespace torvane
