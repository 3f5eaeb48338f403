#pragma once

#include "platform/adverts.h"
#include "platform/common/journal.h"
#include "platform/common/reply_queue.h"

namespace torvane {

/// Adverts without an advertiser: an interstitial is only noted, and a rewarded video is the house card.
class HouseAdverts final : public Adverts {
public:
    HouseAdverts(ReplyQueue& replies, Journal& journal) : replies_(replies), journal_(journal) {}

    void showInterstitial() override { journal_.note("advert: interstitial"); }
    void fetchRewarded() override {}
    void showRewarded(Report report) override;
    void setHouseCard(HouseCard card) override { card_ = std::move(card); }

private:
    ReplyQueue& replies_;
    Journal& journal_;
    HouseCard card_;
};

}  // namespace torvane
