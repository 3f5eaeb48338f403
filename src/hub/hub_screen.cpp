#include "hub/hub_screen.h"

#include <utility>

namespace torvane {
namespace {

constexpr std::pair<std::string_view, Corner> topBarParts[] = {
    {"topBar", Corner::TopLeft},     {"cashBoxx", Corner::TopLeft},   {"goldBoxx", Corner::TopLeft},
    {"starsBoxx", Corner::TopRight}, {"hintsBoxx", Corner::TopRight}, {"staminaBoxx", Corner::TopRight},
};
/// How far the top bar's heading stands right of the corner, to leave the back button room.
constexpr double backButtonRoom = 56;

}  // namespace

void HubScreen::goShopping(Supply supply) {
    root().fromBuy = number_;
    root().fromBuyTypee = supply;
    root().changeMenu(MenuScreen::Shop);
}

void HubScreen::openStatistics() {
    if (number_ == MenuScreen::Statistics) return;  // It would forget its own way back.
    root().fromStars = number_;
    root().changeMenu(MenuScreen::Statistics);
}

void HubScreen::setUpTopBar(std::string heading) {
    for (const auto& [part, corner] : topBarParts) {
        if (find(part)) pin(part, corner);
    }
    Label* title = find<Label>("topBar.title_1");
    if (!title) return;
    title->aa.txx = std::move(heading);
    // Without a back button the heading takes its place at the corner.
    if (!find("mc_0")) title->moveBy({-backButtonRoom, 0});
}

void HubScreen::pin(std::string_view path, Corner corner) const {
    child(path).moveBy(root().rd.marginTo(corner));
}

void HubScreen::pollOptions(std::string_view buttonPath) {
    if (!takePress(buttonPath)) return;
    root().fromOptions = number_;
    root().changeMenu(MenuScreen::Options);
}

void HubScreen::checkAchievements() {
    root().fromAchivMenu = number_;
    root().achivsCheck();
}

void HubScreen::watchAchievements() {
    if (--achivTimer_ > 0) return;
    achivTimer_ = framesBetweenChecks;
    checkAchievements();
}

void HubScreen::runShortOf(Supply supply) {
    root().sfxGo(Sfx::Dismiss);
    goShopping(supply);
}

}  // namespace torvane
