#pragma once

#include <vector>

#include "hub/rooms/room.h"

namespace torvane {

/// The truck from the road: the way into the base. It also sends a new player to the first two missions.
class Outside final : public Room {
public:
    Outside() : Room(MenuScreen::Outside) {}

    void moveProps(const Ride& ride) override;

private:
    void setUp() override;
    void prog() override;
    void findLooseParts();
    void shopForHints();
    void rattleLights(const Jolt& jolt);

    LoosePart body_, cab_, sky_;
    LoosePart beams_[2];
    std::vector<LoosePart> tires_;
};

}  // namespace torvane
