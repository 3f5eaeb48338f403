#pragma once

#include <optional>

#include "hub/armory/info_panel.h"
#include "hub/armory/upgrade_panel.h"
#include "hub/armory/upgrade_preview.h"
#include "hub/hub_screen.h"

namespace torvane {

class Rack;

/// Where weapons are bought, equipped, upgraded and painted. The first visit teaches upgrading.
class Armory final : public HubScreen {
public:
    enum class State { List = 1, ConfirmWeapon, Upgrades, ConfirmUpgrade, Paints };

    Armory() : HubScreen(MenuScreen::Armory) {}

    void expose(Fields& fields) override;

private:
    struct Record {
        State stade = State::List;
        int wpOn = 0;            ///< The weapon that the panels are about; 0 until one has been shown.
        Stat spec = Stat::None;  ///< The upgrade on offer.
        int style = 0;           ///< The paint being tried.
    };

    struct Panels {
        explicit Panels(GameClip& screen);

        InfoPanel info;
        Drawer confirm;
        UpgradePanel upgrades;
        UpgradePreview preview;
        Drawer paints;
    };

    void setUp() override;
    void prog() override;

    double startingPlace();
    void setTutorial(bool running);
    bool tutorialWaits() const;
    bool tutorialHoldsRack() const;

    void pollBack();
    void pollWeaponButtons();
    void pollWeaponQuestion();
    void pollUpgradeQuestion();
    void pollPaints();
    void openAchievements();
    void onBought(Sfx sound, State next);

    int price() const;
    void moveRack();
    void showInfo();
    void showWeaponQuestion();
    void showUpgrades();
    void showPaints();
    void shade();

    Record aa;
    Rack* rack_ = nullptr;
    std::optional<Panels> panels_;
};

}  // namespace torvane
