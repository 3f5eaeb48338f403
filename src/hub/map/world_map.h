#pragma once

#include "hub/hub_screen.h"
#include "hub/map/map_camera.h"
#include "hub/map/mission_brief.h"
#include "hub/map/pin_layer.h"

namespace torvane {

/// The map of the city, where missions are revealed, chosen and started.
class WorldMap final : public HubScreen {
public:
    WorldMap() : HubScreen(MenuScreen::WorldMap) {}

    void onBack() override;
    void expose(Fields& fields) override;

private:
    struct Record {
        int lvlOn = 0;  ///< The mission whose brief is open, or 0.
        bool missingReqOn = false;
        int overLvl = 0;                ///< The pin that the tap in progress holds, or 0.
        std::optional<int> friendOver;  ///< Likewise the picture.
        int unlockAnimNb = 0;           ///< The pin being revealed, or 0.
        int unlockAnimTimer = 0;
        int lastPosiFixedTimer = 5;
        int shake = 0;
        int lvlOnDebug = 0;  ///< A brief to open again, once the map has settled.
        int lvlOnDebugCooling = 4;
    };

    void setUp() override;
    void prog() override;

    void nameDistricts();
    void takeRequests();
    void runReveal();
    void revealPin();
    void moveCamera();
    void fadeCutSigns();
    void runMap();
    void choosePin(int mission);
    void choosePicture(int number);
    void goForStamina();
    void shakeScreen();
    void reopenBrief();

    void pollBar();
    void pollBrief();
    void startMission();
    void runOffer();

    PinLayer& pins() const { return child<PinLayer>("boxx"); }
    MissionBrief& brief() const { return child<MissionBrief>("lvlOn"); }
    CatchUpOffer& offer() const { return child<CatchUpOffer>("missingReqOn"); }
    void showHand(bool shown) const { child("handMove").setVisible(shown); }

    Record aa;
    MapCamera camera_;
    Rect view_;                 ///< What the top bar leaves of the screen for the map.
    std::vector<Clip*> signs_;  ///< The districts' names on the picture.
    bool touchOnMap_ = false;   ///< The finger came down on the map itself, and not on something above it.
};

}  // namespace torvane
