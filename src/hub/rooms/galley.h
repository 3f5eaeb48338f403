#pragma once

#include <vector>

#include "hub/rooms/room.h"

namespace torvane {

/// The middle room, with the stove and the bunks. Its television shows the maker's other games.
class Galley final : public Room {
public:
    Galley() : Room(MenuScreen::Lounge) {}

    void onBack() override { button("mc_2").press(); }
    void moveProps(const Ride& ride) override;
    void expose(Fields& fields) override;

private:
    enum class Promotion { Loading = 1, ToLoad, Loaded, Shown };
    static constexpr int panelFrames = 90;

    void setUp() override;
    void prog() override;
    void setUpButtons();
    void runTelevision();
    void loadPromotion();
    void cyclePanels(Clip& holder);

    Promotion moregamePicGo_ = Promotion::ToLoad;
    int moregamesNb_ = 1;
    int moregamesTimer_ = panelFrames;
    std::vector<LoosePart> crockery_;
    LoosePart pot_;
};

}  // namespace torvane
