#pragma once

#include "shell/game_clip.h"
#include "shell/numbered_array.h"

namespace torvane {

/// The armory's `boxx`: the workshop, with all the weapons one below the other on a chain. Three slots
/// take turns to show them. "List y" is a height in this clip's own units.
class Rack final : public GameClip {
public:
    /// The `posiY` that brings a weapon into focus.
    static double placeOf(int weapon);

    double posiY = 0;  ///< Where the chain is heading.

    void startAt(double place);
    /// Follows the finger, coasts and settles on a weapon. Returns whether the player is dragging.
    bool scroll();
    /// In place of scroll(): keeps the focused weapon where it is.
    void hold();
    /// Moves everything on by a frame. The focus only changes while `browsing`.
    void run(bool browsing);
    void zoom(bool close);

    /// The weapon in focus, or 0.
    int focused() const;
    /// Whether there is one, in plain view and hanging still.
    bool presenting() const;
    Clip& focusedPicture() const;
    void celebratePurchase();

    void exposeTo(Fields& fields);

private:
    static constexpr int slotCount = 3;
    double numbersShift() const;

    struct Slot {
        Clip* clip = nullptr;
        int position = 0;  ///< On the chain, from 1 at the top. It runs past both ends.
        int weapon = 0;    ///< The one whose picture it holds.
    };

    void onCreated() override;
    void followFinger();
    void snap();
    void moveChain();
    void tick();
    void recycleLinks();
    bool recycle(Slot& slot);
    void findFocus();
    void show(int index);
    void raiseShutter();
    double listY(const Clip& onChain) const { return onChain.y() + chain_->y(); }

    Clip* chain_ = nullptr;
    NumberedArray<Slot, slotCount> slots_;
    NumberedArray<double, 4> shutterFrames_;
    double speedPanell_ = 0;
    double speedY_ = 0;
    double mouseLastPosiY_ = 0;
    double sfxDist_ = 0;
    int pressedTimer_ = 0;  ///< Frames since the finger came down or, below 0, since it lifted.
    int overWp_ = 0;        ///< The slot in focus, or 0.
    int chainShake_ = 0;
};

}  // namespace torvane
