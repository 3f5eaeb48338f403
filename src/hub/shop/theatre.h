#pragma once

#include "platform/adverts.h"
#include "shell/screen.h"

namespace torvane {

/// Waits while a rewarded advert shows, and plays the house card when the service has no video.
/// The root's Advertising pays the reward.
class Theatre final : public Screen {
public:
    void expose(Fields& fields) override;

private:
    void setUp() override;
    void prog() override;

    void startCard(Adverts::Report report);
    void runCard();
    void endCard(bool watched);

    int timer_ = 10 * ticksPerSecond;  ///< Frames until it gives up on the service.
    int cardTimer_ = 0;
    Adverts::Report report_;  ///< Set while the house card plays.
};

}  // namespace torvane
