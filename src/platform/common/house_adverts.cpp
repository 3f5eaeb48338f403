#include "platform/common/house_adverts.h"

#include <memory>

namespace torvane {

void HouseAdverts::showRewarded(Report report) {
    journal_.note("advert: rewarded");
    // However often the card reports, one showing pays once.
    const Report reportOnce = [this, pending = std::make_shared<Report>(std::move(report))](bool watched) {
        replies_.post(std::exchange(*pending, nullptr), watched);
    };
    if (card_) {
        card_(reportOnce);
    } else {
        reportOnce(false);
    }
}

}  // namespace torvane
