#pragma once

#include <string_view>

#include "shell/game_clip.h"

namespace torvane {

/// The name of a member's figure, in the library and wherever a screen places it.
std::string_view figureName(Member member);

/// Those of the squad who look on at a reward, in the outfits that the player has chosen.
class Onlookers final : public GameClip {
public:
    void react(Member member, bool pleased) const;
    void reactTogether(bool pleased) const;

private:
    void onCreated() override;
};

}  // namespace torvane
