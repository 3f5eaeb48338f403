#pragma once

#include <initializer_list>

#include "hub/hub_screen.h"
#include "hub/rooms/ride.h"

namespace torvane {

/// One of the base's four screens: a picture `boxx` that rides along with the truck, under the counters and
/// a row of buttons.
class Room : public HubScreen {
public:
    /// Called on every frame by the picture's RoomSway.
    virtual void moveProps(const Ride& ride) = 0;

protected:
    static constexpr int chaseMission = 19;

    using HubScreen::HubScreen;

    /// Fits the picture and the top bar to the device, and starts the room's background sound.
    void furnish(Ambience ambience);
    /// Gives most of a wide screen's overflow of the fitted picture to the ceiling, so that the floor and
    /// whoever stands on it stay above the row of buttons.
    void showTheFloor() const;
    /// Sets up a button of the bottom row, and moves it to the edge of the device that it is drawn next to.
    Button& rowButton(std::string_view path, Icon icon, std::string caption = {});
    /// Sets up `mc_4`, keeping it over the same spot of the picture.
    void talkButton();
    void startConversation(int number);
    /// Takes Vorlan out of the picture, and the talk button with him.
    void sendVorlanAway();

    Clip& picture() const { return child("boxx"); }
    Clip& prop(int number) const { return picture().child(numbered("obFx", number)); }
    /// Shows props at one of their 100 positions.
    void poseProps(std::initializer_list<int> numbers, double position) const;

    /// Whether the truck has been blown open, and whether the chase that follows is still to be won.
    bool blownOpen() const;
    bool underAttack() const;
    /// Vorlan spends the second half of the campaign at his bench.
    bool vorlanAtBench() const;
    Tutorial armoryTutorial() const;
};

}  // namespace torvane
