/*
 * Waits for frame 95 of the chest's animation, then writes the bonus on it and adds the same
 * amounts to the player's save.
 */
#include "hub/reveals.h"

#include "shell/game_root.h"

namespace torvane {
namespace {

constexpr int payFrame = 95;
constexpr int bonusCash = 3000;
constexpr int bonusStamina = 5;
constexpr int bonusHints = 1;

}  // namespace

void RewardReveal::onFrame(int frame) {
    if (frame != payFrame) return;
    // The clip must be on the frame for this text type first, since the field written next is
    // named after the same number.
    child("boxx_3").gotoAndStop(root().txType());
    write(numbered("boxx_3.txx_1", root().txType()), tx(Text::Bonus, LetterCase::Upper));
    write("boxx_3.txx_2", '+' + std::to_string(bonusCash));
    write("boxx_3.txx_3", '+' + std::to_string(bonusStamina));
    write("boxx_3.txx_4", '+' + std::to_string(bonusHints));
    addTo(userVars().cash, bonusCash);
    addTo(userVars().stamina, bonusStamina);
    addTo(userVars().hints, bonusHints);
}

}  // namespace torvane
