#pragma once

#include "hub/hub_screen.h"
#include "hub/rewards/unlocks.h"

namespace torvane {

/// Reveals what the player has unlocked, one card after another, and then carries the story on.
class UnlockScreen final : public HubScreen {
public:
    UnlockScreen() : HubScreen(MenuScreen::Unlocks) {}

    void expose(Fields& fields) override;

private:
    enum class Kind { Nothing = 0, Weapon, Outfit };

    struct Record {
        bool leave = false;
        Kind typee = Kind::Nothing;
        int nb = 0;
    };

    void setUp() override;
    void prog() override;
    /// The card says `next` when it has played out.
    bool onCue(const Cue& cue, Clip& source) override;

    void lowerFoot() const;
    void revealNext();
    void putOnCard(const Unlock& item);
    void leave();

    Record aa;
};

}  // namespace torvane
