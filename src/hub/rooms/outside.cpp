/*
 * Shows the truck on the road and guards the way in: until missions 1 and 2 are won, setUp sends
 * the player to them. findLooseParts records where the parts rest, and moveProps then knocks them
 * about, with one Jolt per frame for everything but the tires. A flag on the root can also make
 * this screen a mere stop on the way to the shop.
 */
#include "hub/rooms/outside.h"

#include <utility>

namespace torvane {
namespace {

constexpr std::pair<std::string_view, int> tireCounts[] = {{"truck.boxx_1", 6}, {"truck.boxx_2", 3}};

void rock(const LoosePart& part, double turn, Point push) {
    // Eases a tenth of the way back to level before turning, so repeated knocks don't pile up.
    part->setRotation(approach(part->rotation(), 0, 0.1) + turn);
    part.knock(push);
}

void flicker(Clip& glow, double growth) {
    // Both axes start from the last width, eased towards 1; only the width then gets the new
    // growth.
    glow.setScale(approach(glow.scaleX(), 1, 0.1));
    glow.setScaleX(glow.scaleX() + growth);
}

}  // namespace

void Outside::setUp() {
    backButton("mc_0");
    rowButton("mc_1", Icon::GoOn, tx(Text::Continue));
    furnish(Ambience::Outside);
    findLooseParts();

    if (!userVars().hasWon(1)) {
        root().lvl = 1;
        return root().gotoCutscene(1);
    }
    if (!userVars().hasWon(2)) {
        root().lvl = 2;
        root().gotoLoadingGameplay();
    }
    checkAchievements();
    root().timers.checkTimeStamp();
}

void Outside::findLooseParts() {
    body_ = {picture().child("truck.boxx_1"), 0.1};
    cab_ = {picture().child("truck.boxx_2"), 0.05};
    sky_ = {picture().child("sky"), 0.1};
    beams_[0] = {picture().child("lights.light_1"), 0.03};
    beams_[1] = {picture().child("lights.light_2"), 0.03};
    for (const auto& [part, count] : tireCounts) {
        for (int tire = 1; tire <= count; ++tire) {
            // Higher numbers spring back faster: tire 1 by 5% of the way per frame, tire 6 by 30%.
            tires_.emplace_back(picture().child(part).child(numbered("tire", tire)), 0.05 * tire);
        }
    }
}

void Outside::prog() {
    if (std::exchange(root().fromAskForMirel, false)) return shopForHints();
    if (takePress("mc_0")) return root().gotoMainMenu();
    if (takePress("mc_1")) return root().changeMenu(MenuScreen::Headquarters);
    pollOptions();
}

/// The player ran out of hints in a mission: the way back from the shop leads to that mission's brief.
void Outside::shopForHints() {
    root().fromMissionBrief = root().lvl;
    goShopping(Supply::Hints);
    // Shop::leave goes to the screen held here, which brings the player to the map. Set last, it
    // stands whatever goShopping does.
    root().fromBuy = MenuScreen::WorldMap;
}

void Outside::moveProps(const Ride& ride) {
    const Jolt jolt(random(), ride.shake);
    rock(body_, jolt.push(0.6), jolt.shove(1));
    rock(cab_, jolt.push(-0.6), jolt.shove(2));
    sky_.knock(jolt.shove(-1));
    rattleLights(jolt);
    for (const LoosePart& tire : tires_) tire.knock({0, random().between(-3, 3) * ride.shake});
}

void Outside::rattleLights(const Jolt& jolt) {
    beams_[0].knock(jolt.shove(-3));
    beams_[1].knock(jolt.shove(3));
    for (const LoosePart& beam : beams_) beam->setAlpha(random().between(0.2, 0.3));
    flicker(picture().child("lights.light_3"), jolt.push(0.05));
    flicker(picture().child("lights.light_4"), jolt.push(-0.05));
}

}  // namespace torvane
