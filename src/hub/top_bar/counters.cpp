/*
 * Turns a tap on a counter into a call on the hub screen around it, and writes the figures. The
 * hint and star figures are written once, on creation. The cash figure chases the player's cash
 * through cashB, which the root holds, so the count's progress is not tied to one counter.
 */
#include "hub/top_bar/counters.h"

#include "hub/hub_screen.h"
#include "stage/fields.h"
#include "stage/numbers.h"

namespace torvane {
namespace {

constexpr double countingShare = 0.3;
constexpr int framesBetweenTicks = 3;

void onTap(Clip& counter, std::function<void(HubScreen&)> act) {
    counter.child("bt").listen(PointerAction::Down, [&counter, act = std::move(act)](const PointerEvent&) {
        // The screen is looked up at the tap; outside a hub screen nothing happens.
        if (HubScreen* screen = counter.ancestor<HubScreen>()) act(*screen);
    });
}

}  // namespace

void SupplyCounter::onCreated() {
    onTap(*this, [this](HubScreen& screen) { screen.goShopping(supply_); });
}

void CashCounter::onCreated() {
    SupplyCounter::onCreated();
    attach("count", [this] { count(); });
}

void CashCounter::count() {
    double& cashB = root().cashB;
    const int shown = roundHalfUp(cashB);
    write("txx", std::to_string(shown));
    if (shown == userVars().cash) {
        // Drops the leftover fraction once the rounded figure matches.
        cashB = shown;
        return;
    }
    cashB = approach(cashB, userVars().cash, countingShare);
    tick();
}

void CashCounter::tick() {
    // The first call ticks at once, and then every fourth one does.
    if (timer_-- > 0) return;
    timer_ = framesBetweenTicks;
    child("fx").gotoAndPlay(2);
    root().sfxGo(Sfx::CountTick);
}

void CashCounter::expose(Fields& fields) {
    SupplyCounter::expose(fields);
    fields.add("aa.timer", timer_);
}

void HintCounter::onCreated() {
    SupplyCounter::onCreated();
    write("txx", std::to_string(userVars().hints));
}

void StarCounter::onCreated() {
    root().starsGo();
    write("txx", std::to_string(root().stars));
    onTap(*this, [](HubScreen& screen) { screen.openStatistics(); });
}

}  // namespace torvane
