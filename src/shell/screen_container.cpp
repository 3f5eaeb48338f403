/*
 * Swaps the one screen that a place shows. A request comes in through open(), which first turns
 * the hub's start into a real destination, then keeps a picture of the leaving screen, moves to
 * the new frame and adds the new clip. The timeline asks for a place's first screen through
 * onFrame(), and `opening_` keeps open()'s own frame moves from doing the same.
 */
#include "shell/screen_container.h"

#include "platform/log.h"
#include "shell/screen.h"
#include "stage/stage.h"

namespace torvane {
namespace {

constexpr int framesUntilScreenShows = 2;

/// Goes on showing what a clip looked like.
class HeldPicture final : public Clip {
public:
    explicit HeldPicture(DrawList picture) : picture_(std::move(picture)) {}

private:
    // The recorded list is replayed as it was drawn, so the matrix and colour passed in are
    // ignored.
    void drawOwn(DrawList& list, const Matrix&, const ColorTransform&) const override {
        list.insert(list.end(), picture_.begin(), picture_.end());
    }

    DrawList picture_;
};

}  // namespace

Screen* ScreenContainer::screen() const {
    return find<Screen>("boxx");
}

void ScreenContainer::onCreated() {
    ensureFrames(static_cast<int>(MenuScreen::Transition));
    // A mission's first screen hangs on frame 1; the other places have to play on to frame 2 for
    // theirs.
    if (place_ != Place::Mission) play();
    attach("release", [this] {
        if (heldPicture_ && stage().ticks() >= heldUntil_) heldPicture_->remove();
    });
}

void ScreenContainer::onFrame(int frame) {
    if (opening_) return;
    if (place_ == Place::Mission && frame == 1) root().changeMenu(MenuScreen::Bar);
    if (place_ == Place::MainMenu && frame == 2) root().changeMenu(MenuScreen::Title);
    if (place_ == Place::Hub && frame == 2) root().changeMenu(MenuScreen::HubStart);
}

/// The hub's start is no screen of its own: it leads to wherever the player is due.
MenuScreen ScreenContainer::enterHub() {
    GameRoot& game = root();
    if (game.fromWin == WinNews::Fresh) {
        // Marking the news as shown makes the results appear once. `fromDirectMap` is left alone
        // on this path, so it still counts at the next entry.
        game.fromWin = WinNews::Shown;
        game.music = Music::Win;
        return MenuScreen::Results;
    }
    game.music = Music::Theme;
    return std::exchange(game.fromDirectMap, false) ? MenuScreen::WorldMap : MenuScreen::Outside;
}

void ScreenContainer::open(MenuScreen next) {
    if (place_ == Place::Hub && next == MenuScreen::HubStart) return root().changeMenu(enterHub());

    const std::string symbol = symbolOf(next);
    if (Screen* leaving = screen()) {
        // The picture has to be taken while the old screen is still there to be drawn.
        holdPicture(*leaving);
        leaving->remove();
    }
    opening_ = true;
    gotoAndStop(static_cast<int>(next));
    opening_ = false;

    if (!stage().canMake(symbol)) return root().log().error("there is no screen " + symbol);
    add(symbol, "boxx");
}

std::string ScreenContainer::symbolOf(MenuScreen screen) const {
    const bool isSetting = screen >= MenuScreen::Options && screen <= MenuScreen::Erase;
    const bool isShared = isSetting || (place_ == Place::Hub && screen == MenuScreen::Connect);
    const char* family = place_ == Place::MainMenu || isShared ? "menuu"
                         : place_ == Place::Hub                ? "submenuu"
                                                               : "panell";
    return numbered(family, static_cast<int>(screen));
}

/// A new screen takes two frames to show. The old one's picture covers the gap, which would flicker.
void ScreenContainer::holdPicture(const Screen& leaving) {
    heldUntil_ = stage().ticks() + framesUntilScreenShows;
    // A screen that never showed has nothing to hold, so an earlier picture stays up and only its
    // deadline moves on.
    if (!leaving.visible()) return;
    if (heldPicture_) heldPicture_->remove();
    heldPicture_ = add(std::make_shared<HeldPicture>(stage().drawList(leaving)));
}

}  // namespace torvane
