/*
 * Shows an advert for the supply in `theaterReward`, then goes to `fromTheater`. setUp registers a
 * house card and asks for a rewarded advert; if the card is called for, startCard keeps its
 * report, runCard counts it down and endCard passes on whether it was watched. prog leaves when
 * `timer_` reaches 0.
 */
#include "hub/shop/theatre.h"

#include "stage/fields.h"

namespace torvane {
namespace {

constexpr int cardFrames = 5 * ticksPerSecond;

}  // namespace

void Theatre::setUp() {
    GameRoot& game = root();
    backButton("mc_0");
    child("boxx").gotoAndPlay(2);
    game.trackGA("teather opened (" + std::to_string(static_cast<int>(game.theaterReward)) + ")");
    // Registered before showRewarded, so the card is there if that call needs it at once.
    game.platform().adverts().setHouseCard(
        whileOnStage([this](Adverts::Report report) { startCard(std::move(report)); }));
    game.adverts.showRewarded();
}

void Theatre::prog() {
    if (takePress("mc_0")) {
        endCard(false);
        // The decrement below brings this to 0, so the screen changes on this same frame.
        timer_ = 1;
    }
    if (report_) runCard();
    if (--timer_ == 0) root().changeMenu(root().fromTheater);
}

void Theatre::startCard(Adverts::Report report) {
    report_ = std::move(report);
    cardTimer_ = cardFrames;
    child("boxx.screen").add("houseCard", "card");
    child("countdown").setVisible(true);
    write("countdown.caption", tx(Text::WatchForTheReward));
    child("countdown.reward").gotoAndStop(static_cast<int>(root().theaterReward));
}

void Theatre::runCard() {
    // Rounds up: 5 shows through the whole first second, and 1 until the end.
    write("countdown.txx", std::to_string((cardTimer_ + ticksPerSecond - 1) / ticksPerSecond));
    child("countdown.boxx").setScaleX(1 - 1.0 * --cardTimer_ / cardFrames);
    if (cardTimer_ == 0) endCard(true);
}

void Theatre::endCard(bool watched) {
    // Emptied before the call, so a report that leads back here isn't sent twice.
    if (report_) std::exchange(report_, nullptr)(watched);
}

void Theatre::expose(Fields& fields) {
    Screen::expose(fields);
    fields.add("aa.timer", timer_);
}

}  // namespace torvane
