#pragma once

#include "hub/hub_screen.h"

namespace torvane {

/// Offers to finish the running upgrade of the root's `fromGoldUsedWp` at once, for gold.
class FinishUpgradeOffer final : public HubScreen {
public:
    FinishUpgradeOffer() : HubScreen(MenuScreen::FinishUpgrade) {}

    void onBack() override { button("mc_2").press(); }
    void expose(Fields& fields) override;

private:
    void setUp() override;
    void prog() override;
    /// Null when there is no upgrade left to finish.
    WeaponRecord* upgrading() const;
    void accept(WeaponRecord& weapon);

    int cost_ = 0;
};

}  // namespace torvane
