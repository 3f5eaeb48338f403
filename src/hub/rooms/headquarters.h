#pragma once

#include "hub/rooms/room.h"

namespace torvane {

/// The front room, with Mirel's desk and the map. Entering it saves the game and brings up whichever
/// prompt is due.
class Headquarters final : public Room {
public:
    Headquarters() : Room(MenuScreen::Headquarters) {}

    void onBack() override { button("mc_3").press(); }
    void moveProps(const Ride& ride) override;

private:
    void setUp() override;
    void prog() override;
    void setUpButtons();
    void offerPrompts();
    bool ratingIsDue() const;
    int chooseConversation() const;
    void leadToNewItems();

    bool passingThrough_ = false;
};

}  // namespace torvane
