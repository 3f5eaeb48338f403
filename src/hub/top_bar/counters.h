#pragma once

#include "shell/game_clip.h"
#include "shell/save/save_record.h"

namespace torvane {

/// A counter that leads to the shop's section for what it counts. The stamina counter needs no more than
/// this: the root's timers write it.
class SupplyCounter : public GameClip {
public:
    explicit SupplyCounter(Supply supply) : supply_(supply) {}

protected:
    void onCreated() override;

private:
    Supply supply_;
};

/// Counts up or down to the player's cash, ticking as it goes.
class CashCounter final : public SupplyCounter {
public:
    CashCounter() : SupplyCounter(Supply::Cash) {}

    void expose(Fields& fields) override;

private:
    void onCreated() override;
    void count();
    void tick();

    int timer_ = 0;  ///< Frames until the next tick.
};

/// Shows the hints that the player had when its screen opened.
class HintCounter final : public SupplyCounter {
public:
    HintCounter() : SupplyCounter(Supply::Hints) {}

private:
    void onCreated() override;
};

/// Shows the star total, and leads to the statistics.
class StarCounter final : public GameClip {
    void onCreated() override;
};

/// No screen shows the player's gold.
class GoldCounter final : public Clip {
    void onCreated() override { setVisible(false); }
};

}  // namespace torvane
