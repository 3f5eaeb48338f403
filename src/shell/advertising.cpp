/*
 * Counts results screens down to the next interstitial and pays out rewarded videos. Showing the
 * adverts is left to the platform, which reports on a rewarded video through a callback. That
 * callback pays first and then decides whether the screen may change.
 */
#include "shell/advertising.h"

#include <utility>

#include "platform/adverts.h"
#include "shell/game_root.h"
#include "stage/fields.h"

namespace torvane {
namespace {

void pay(SaveRecord& save, Supply reward) {
    switch (reward) {
        case Supply::None: return;
        case Supply::Cash: addTo(save.cash, 1500); break;
        case Supply::Gold: addTo(save.gold, 1); break;
        case Supply::Stamina: addTo(save.stamina, 3); break;
        case Supply::Hints: addTo(save.hints, 1); break;
    }
    // None has returned above, so only a real reward restarts its timer.
    save.watchAdTimer[reward] = Timers::watchAdTimerSt;
}

/// A report can come late, when the player has moved on to something that must not be cut short.
bool mayChangeScreen(const GameRoot& root) {
    for (const MenuScreen busy : {MenuScreen::Results, MenuScreen::Unlocks, MenuScreen::AchievementEarned}) {
        if (root.shows(Place::Hub, busy)) return false;
    }
    return root.gotoPlace == Place::Hub && root.fromTheater != MenuScreen::None;
}

}  // namespace

void Advertising::onPlayPressed() {
    // The first press spends the flag even without a stored game, so later presses show nothing.
    if (std::exchange(advertPreloadGo_, false) && root_.hasStoredGame()) showInterstitial();
}

void Advertising::onResultsShown() {
    if (--advertMissionsToGo_ <= 0) showInterstitial();
}

void Advertising::showInterstitial() {
    // Waits of 2 and 3 alternate: the initial 2 is followed by 3, then 2 again. The advert at the
    // first Play takes a turn too.
    advertMissionsToGo_ = advertMissionsToGoWas_ = advertMissionsToGoWas_ == 2 ? 3 : 2;
    root_.platform().adverts().showInterstitial();
}

void Advertising::fetchRewarded() {
    root_.platform().adverts().fetchRewarded();
}

void Advertising::showRewarded() {
    root_.platform().adverts().showRewarded(
        root_.whileOnStage([this, reward = root_.theaterReward](bool watched) {
            // The reward was copied when the video was requested, and is paid even if the screen
            // has to stay as it is.
            if (watched) pay(root_.playedRecord(), reward);
            if (mayChangeScreen(root_)) root_.changeMenu(root_.fromTheater);
        }));
}

void Advertising::expose(Fields& fields) {
    fields.add("advertMissionsToGo", advertMissionsToGo_);
    fields.add("advertMissionsToGoWas", advertMissionsToGoWas_);
    fields.add("advertPreloadGo", advertPreloadGo_);
}

}  // namespace torvane
