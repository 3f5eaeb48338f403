/*
 * Fetches a list, ratings and one wide picture, and slides two copies of the picture along a ring
 * 4800 wide. In each frame that stays on the screen, followFinger or turnByItself sets speedX_,
 * moveStrips applies it, and showInfo describes the game on show. The place of boxx_1 fixes the
 * whole ring, as boxx_2 is set from it. timer_ both times the turns and tells the info panel when
 * to slide in.
 */
#include "hub/social/more_games.h"

#include <cmath>

#include "platform/device.h"
#include "platform/http.h"
#include "platform/image_decoder.h"
#include "platform/url.h"
#include "stage/fields.h"
#include "stage/picture.h"

namespace torvane {
namespace {

constexpr double posterWidth = 800;
constexpr double posterHeight = 480;
constexpr double stripWidth = posterWidth * promotedGameCount;
constexpr double dragSpeed = 10;
constexpr double infoY = 300;
constexpr int infoDelay = 5;

}  // namespace

void MoreGames::setUp() {
    backButton("mc_0");
    root().rd.cover(child("bg"));
    for (int game = 1; game <= promotedGameCount; ++game)
        child(numbered("dot", game)).moveBy({0, root().rd.adjustY});
    child("bt").listen(PointerAction::Up, [this](const PointerEvent&) { clicked(); });

    download("moregames_list.txt", [this](const std::string& file) {
        games_.readList(file, root().langue);
        hasList_ = true;
    });
    download("moregames_ratings.txt", [this](const std::string& file) { games_.readRatings(file); });
    download("moregames_img.jpg", [this](const std::string& bytes) { hangPosters(bytes); });
}

void MoreGames::download(const std::string& file, std::function<void(const std::string&)> use) {
    // A request that brings no body changes nothing, so its part keeps its defaults.
    root().platform().http().get("/prod/trv/" + file, whileOnStage([use = std::move(use)](const auto& body) {
                                     if (body) use(*body);
                                 }));
}

void MoreGames::hangPosters(const std::string& bytes) {
    const auto image = root().platform().imageDecoder().decode(bytes);
    if (!image) return;
    for (const char* strip : {"boxx_1", "boxx_2"}) {
        Clip& picture = child(strip).add(std::make_shared<Picture>(image), "picture");
        picture.setWidth(stripWidth);
        picture.setHeight(posterHeight);
    }
    hasPosters_ = true;
}

void MoreGames::prog() {
    // Ratings are not waited for: without them the stars stay hidden and the rest works.
    const bool loaded = hasList_ && hasPosters_;
    child("waitBoxx").setVisible(!loaded);
    for (const char* part : {"boxx_1", "boxx_2", "bt", "boxx", "dot_1", "dot_2", "dot_3"})
        child(part).setVisible(loaded);
    if (takePress("mc_0")) return root().changeMenu(MenuScreen::Lounge);

    if (root().pressed) {
        followFinger();
    } else {
        turnByItself();
    }
    moveStrips();
    if (!root().pressed) overOneNb_ = gameAt(posterWidth / 2);
    showInfo();
}

void MoreGames::followFinger() {
    const double fingerX = root().mTouch[1].posi.x;
    const double step = fingerX - std::exchange(lastPosiX_, fingerX);
    timer_ = period;
    // The first frame of a press has no earlier finger position to compare with, so it must not
    // move the strips.
    speedX_ = ++pressedTimer_ == 1 ? 0 : 2 * step;
    // A tap can begin only on the second frame, and is lost for the rest of the press once speedX_
    // passes 10, a finger step of 5.
    canOpenLink_ = (canOpenLink_ || pressedTimer_ == 2) && std::abs(speedX_) <= dragSpeed;
}

void MoreGames::turnByItself() {
    const bool justLifted = std::exchange(pressedTimer_, 0) > 0;
    canOpenLink_ = false;
    const double stripX = child("boxx_1").x();
    // The way to the nearest poster: at stripX -850 it is 850 - 800 * 1 = 50, which leads to -800.
    const double toNearest = -stripX - posterWidth * roundHalfUp(-stripX / posterWidth);
    if (timer_-- > 0) {
        // The last step of a drag is taken once more.
        if (!justLifted) speedX_ = 0.2 * toNearest;
        return;
    }
    timer_ = period;
    const bool startsOver = overOneNb_ == promotedGameCount;
    // Just over half a poster is enough, since the next one is then the nearest: from 0 the strip
    // goes to -440, and the easing takes it on to -800. The last game instead jumps back by 2400 -
    // 800 = 1600.
    speedX_ = startsOver ? toNearest + stripWidth - posterWidth : 0.55 * (toNearest - posterWidth);
}

void MoreGames::moveStrips() {
    // Keeps x within 2400 of 0: -2500 becomes 2300, and the other strip, at -100, fills the stage.
    const double x = std::remainder(child("boxx_1").x() + speedX_, 2 * stripWidth);
    child("boxx_1").setX(x);
    child("boxx_2").setX(x > 0 ? x - stripWidth : x + stripWidth);
}

int MoreGames::gameAt(double x) const {
    // The added 4800 keeps the sum positive and is a whole number of strips: x 400 with the strip
    // at -800 gives 6000, then 7 after the division, so game 2.
    const double alongRing = x - child("boxx_1").x() + 2 * stripWidth;
    return static_cast<int>(alongRing / posterWidth) % promotedGameCount + 1;
}

void MoreGames::showInfo() {
    for (int game = 1; game <= promotedGameCount; ++game)
        child(numbered("dot", game)).gotoAndStop(game == overOneNb_ ? 2 : 1);

    const PromotedGame& game = games_[overOneNb_];
    write("boxx.txxBoxx.txx_*_1", game.title);
    write("boxx.txxBoxx.txx_*_2", game.description);
    write("boxx.txxBoxx.txx_*_3", game.rating);
    write("boxx.txxBoxx.txx_*_4", "[ " + game.caption + " ]");
    const auto share = game.ratingShare();
    child("boxx.starBoxx").setVisible(share.has_value());
    child("boxx.starBoxx.boxx").setScaleX(share.value_or(0));

    Clip& info = child("boxx");
    info.setY(approach(info.y(), timer_ <= period - infoDelay ? infoY : posterHeight, 0.3));
}

void MoreGames::clicked() {
    const std::string& link = games_[gameAt(lastPosiX_)].link;
    // The flag is cleared before the link is checked, so one press opens at most one link.
    if (std::exchange(canOpenLink_, false) && isWebLink(link)) root().device().openLink(link);
}

void MoreGames::expose(Fields& fields) {
    Screen::expose(fields);
    fields.add("aa.overOneNb", overOneNb_);
    fields.add("aa.timer", timer_);
    fields.add("aa.speedX", speedX_);
}

}  // namespace torvane
