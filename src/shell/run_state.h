#pragma once

#include <memory>

#include "shell/friends.h"
#include "shell/places.h"
#include "shell/save/save_record.h"

namespace torvane {

struct Image;

/// How far a mission's result has got on its way through the hub.
enum class WinNews { None = 0, Old = 1, Fresh = 2, Shown = 3 };

/// What screens, missions and cutscenes hand to one another. It starts afresh at the main menu.
struct RunState {
    int lvl = 1;       ///< The mission being played, or about to be.
    int cutscene = 0;  ///< Likewise the cutscene.
    int dialOn = 0;    ///< The dialogue line on show, or 0.
    int stars = 0;     ///< The star total, as of the last starsGo().
    double cashB = 0;  ///< What the cash counter shows, on its way to the real sum.
    double truckShake = 0;
    bool facebookLike = false;  ///< Whether the like prompt has been offered.
    Supply theaterReward = Supply::None;
    std::shared_ptr<const Image> picMoreGames;
    Friends fb;
    bool fbConnected = false;  ///< Whether a hosting web page has told who is signed in: then `username`.
    std::string username;

    // The last mission's result
    int doneObjectives = 0;
    int doneAccuracy = 0;
    double doneTime = 0;
    int specialStageStars = 0;
    int consecutiveDeath = 0;
    int sessionMissionCompleted = 0;

    // Where a screen returns to
    MenuScreen fromOptions = MenuScreen::None;
    MenuScreen fromBuy = MenuScreen::None;
    MenuScreen fromStars = MenuScreen::None;
    MenuScreen fromAchivMenu = MenuScreen::None;
    MenuScreen fromAchivList = MenuScreen::None;
    MenuScreen fromTheater = MenuScreen::None;
    MenuScreen fromGarbage = MenuScreen::None;  ///< What the transition leads to.

    // Requests: set by whoever opens a screen, and cleared by the screen
    WinNews fromWin = WinNews::None;
    Supply fromBuyTypee = Supply::None;  ///< The shop's section.
    int fromMissionBrief = 0;
    bool fromDirectMap = false;
    int fromDirectMission = 0;
    bool fromOutOfStamina = false;
    bool fromStuffUnlocked = false;
    int fromWeaponUpgraded = 0;
    int fromGoldUsedWp = 0;
    bool fromAskForMirel = false;  ///< A hint was wanted and none was left.
    int fromAchiv = 0;             ///< The achievement waiting to be announced.
    int fromFriendView = 0;
    bool fromAskConnect = false;
    bool fromReloadGameplay = false;

    void exposeRunState(Fields& fields);
};

}  // namespace torvane
