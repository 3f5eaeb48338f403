#pragma once

#include <array>
#include <string>

#include "hub/hub_screen.h"

namespace torvane {

/// What lies out at sea once the campaign is won: a typed farewell, and what is left to do.
class TeaserScreen final : public HubScreen {
public:
    TeaserScreen() : HubScreen(MenuScreen::Teaser) {}

    void expose(Fields& fields) override;

private:
    static constexpr int blockCount = 5;

    struct Record {
        NumberedArray<std::string, blockCount> txx;
        int txxWritingNb = 1;  ///< The block being typed.
        int txxWriting = 1;    ///< How many of its characters show.
        int txxWritingTimer = 0;
    };

    struct Entrance {
        const char* figure;
        double rate;
        double sx = 0;  ///< Where it comes to rest, and at what scale.
        double scX = 1;
    };

    void setUp() override;
    void composeBlocks();
    void prog() override;
    void type();
    void slide(const Entrance& entrance);

    Record aa;
    std::array<Entrance, 2> entrances_{{{"perso_1", 0.1}, {"perso_2", 0.05}}};
};

}  // namespace torvane
