#pragma once

#include <functional>

namespace torvane {

class Adverts {
public:
    /// `watched` is whether the video was seen to its end.
    using Report = std::function<void(bool watched)>;
    /// Shows the game's own card in the place of a video, and calls the report once, when it is over.
    using HouseCard = std::function<void(Report)>;

    virtual ~Adverts() = default;

    virtual void showInterstitial() = 0;

    /// Asks for a rewarded video ahead of need.
    virtual void fetchRewarded() = 0;
    virtual void showRewarded(Report report) = 0;

    /// What to show when there is no video. Without a card, such a showing reports "not watched".
    virtual void setHouseCard(HouseCard card) = 0;
};

}  // namespace torvane
