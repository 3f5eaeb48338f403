#pragma once

namespace torvane {

class Fields;
class GameRoot;

/// When adverts are shown, and what a rewarded one pays.
class Advertising {
public:
    explicit Advertising(GameRoot& root) : root_(root) {}

    /// The first Play of a run shows a returning player an interstitial.
    void onPlayPressed();
    /// So does every second or third results screen, by turns.
    void onResultsShown();

    void fetchRewarded();
    /// Pays the root's `theaterReward` when the video is watched to its end.
    void showRewarded();

    void expose(Fields& fields);

private:
    void showInterstitial();

    GameRoot& root_;
    int advertMissionsToGo_ = 2;
    int advertMissionsToGoWas_ = 2;
    bool advertPreloadGo_ = true;
};

}  // namespace torvane
