#pragma once

#include "shell/screen.h"

namespace torvane {

/// The progress of friend `fromFriendView`, and where they are ahead of the player.
class FriendProfile final : public Screen {
    void setUp() override;
    void prog() override;

    void fillBars(const Friend& shown);
    std::string rivalry(const Friend& shown) const;
};

}  // namespace torvane
