#pragma once

#include "hub/rooms/room.h"

namespace torvane {

/// The workshop at the back of the truck, which leads to the armory and the wardrobe.
class BackRoom final : public Room {
public:
    BackRoom() : Room(MenuScreen::Loadout) {}

    void onBack() override { button("mc_2").press(); }
    void moveProps(const Ride& ride) override;

private:
    void setUp() override;
    void prog() override;
    void setUpButtons();
    void showWreck();
};

}  // namespace torvane
