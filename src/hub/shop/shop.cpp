/*
 * Runs the shop as a street that slides sideways under the finger. On each frame prog refreshes
 * the cards and the prompt, reads the finger, moves the street, raises the cards in view, and acts
 * on a tap only after release. The order matters: raiseCards needs the drag state that
 * followFinger has just set, and takeTap the card that raiseCards stored. A tap opens the Theatre,
 * with the supply and the way back left on the root.
 */
#include "hub/shop/shop.h"

#include <algorithm>
#include <cmath>

#include "shell/progression.h"
#include "stage/fields.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

struct Card {
    Supply supply;
    std::string path;
    std::string_view reward;
};

// Gold has a stall title but no card, so no advert is offered for it here.
const Card cards[] = {
    {Supply::Cash, "boxx.mc_5", "+ $ 1500"},
    {Supply::Stamina, "boxx.mc_13", "+ 3"},
    {Supply::Hints, "boxx.mc_17", "+ 1"},
};

constexpr double streetLength = 2943;
constexpr double viewWidth = 800;
constexpr double cardY = 150;
constexpr double parkedY = 700;
constexpr double cardMargin = 50;  ///< How much of a card must be in view before it rises.
constexpr double deadEdge = 5;
constexpr double dragSpeed = 4;
constexpr int framesBeforeDrag = 3;
constexpr int coolingFrames = 10;

/// A stall's background or title. They are numbered from 2.
std::string stallPart(std::string_view family, Supply supply) {
    return "boxx." + numbered(family, static_cast<int>(supply) + 1);
}

}  // namespace

void Shop::setUp() {
    root().timers.checkTimeStamp();
    // Only sets the goal, and moveStreet then glides there. The request is cleared as it is read,
    // so it serves one visit.
    goShopping(std::exchange(root().fromBuyTypee, Supply::None));
    root().ambiantSfx(Ambience::None);
    setUpTopBar(tx(Text::Shop));
    backButton("mc_0");
    optionsButton("mc_9");
    for (const Supply supply : {Supply::Cash, Supply::Gold, Supply::Stamina, Supply::Hints})
        label(stallPart("title", supply)).aa.txx = tx(Text::FirstSupply + (static_cast<int>(supply) - 1));
    for (const Card& card : cards) write(card.path + ".boxx.txxBoxx.txx_*_1", card.reward);
    dress("boxx.bram", Member::Bram);
    dress("boxx.mirel", Member::Mirel);
    setUpPrompt();
}

void Shop::setUpPrompt() {
    aa.staminaPrompt = std::exchange(root().fromOutOfStamina, false);
    label("staminaPrompt.title_1").aa.txx = tx(Text::OutOfStaminaTitle);
    write("staminaPrompt.title_2.txx_*", tx(Text::OutOfStaminaText));
    button("staminaPrompt.mc_1").setUp(Icon::Yes, tx(Text::Ok));
}

void Shop::goShopping(Supply supply) {
    // A stall drawn at 1000 gives -1010. A goal past the street's end is cut back by moveStreet.
    if (supply != Supply::None) aa.sx = -child(stallPart("bg", supply)).x() - 10;
}

void Shop::prog() {
    showCards();
    runPrompt();
    if (takePress("mc_0")) return leave();
    pollOptions();
    // The screen may be gone after the options are polled, and the steps below work on its clips.
    if (removed()) return;
    followFinger();
    moveStreet();
    raiseCards();
    if (!root().pressed) takeTap();
    if (aa.pressCooling > 0) --aa.pressCooling;
}

void Shop::showCards() {
    for (const Card& card : cards) {
        const bool resting = isResting(card.supply);
        child(card.path).gotoAndStop(resting ? 2 : 1);
        write(card.path + ".boxx.txxBoxx.txx_*_2", resting ? timerSeqGo(userVars().watchAdTimer[card.supply])
                                                           : tx(Text::WatchAd, LetterCase::Upper));
    }
}

void Shop::runPrompt() {
    child("staminaPrompt").setVisible(aa.staminaPrompt);
    if (!aa.staminaPrompt) return;
    // Renewed on each frame that the prompt is open, so the tap that closes it doesn't also open a
    // card behind it.
    aa.pressCooling = coolingFrames;
    for (const std::string field : {"staminaBoxx.txx_1", "staminaBoxx.txx_2"})
        write("staminaPrompt." + field, child<TextField>(field).text());
    child("staminaPrompt.staminaBoxx.boxx").gotoAndStop(child("staminaBoxx.boxx").currentFrame());
    if (takePress("staminaPrompt.mc_1")) aa.staminaPrompt = false;
}

void Shop::leave() {
    const MenuScreen opener = std::exchange(root().fromBuy, MenuScreen::None);
    root().changeMenu(opener == MenuScreen::None ? MenuScreen::HubStart : opener);
}

void Shop::followFinger() {
    if (!root().pressed) {
        aa.dragOn = false;
        aa.pressedTimer = 0;
        aa.lastPosiX.reset();
        return;
    }
    const double fingerX = root().mTouch[1].posi.x;
    const Rect& view = root().rd.visible;
    if (aa.staminaPrompt || fingerX <= view.left + deadEdge || fingerX >= view.right - deadEdge) return;
    // The first two frames only count and the third only stores the finger's place, so a speed
    // comes from the fourth at the earliest. A short tap leaves the street alone.
    if (++aa.pressedTimer < framesBeforeDrag) return;

    child("handMove").setVisible(false);
    if (const auto last = std::exchange(aa.lastPosiX, fingerX)) {
        aa.speedX = fingerX - *last;
        // A slower finger still shifts the street through `speedX`, but the press can remain a
        // tap. From 4 on it is a drag until release, and its card is forgotten.
        if (std::abs(aa.speedX) < dragSpeed) return;
        aa.dragOn = true;
        aa.fromClicked = Supply::None;
    }
}

void Shop::moveStreet() {
    const double wanted = aa.sx + aa.speedX;
    // The street's left limit is 800 - 2943 = -2143.
    aa.sx = std::clamp(wanted, viewWidth - streetLength, 0.0);
    // Lets the street glide on after release: a speed of 20 adds 20, 18, 16.2 and so on, 200 in
    // all. At either end it stops dead.
    aa.speedX = aa.sx == wanted ? aa.speedX * 0.9 : 0;
    Clip& street = child("boxx");
    street.setX(approach(street.x(), aa.sx, 0.4));
}

void Shop::raiseCards() {
    const Rect view = root().rd.visible.inflated(-cardMargin);
    // A press that has stayed by the edge of the device has its timer at 0, and so picks no card.
    const bool mayTap = root().pressed && aa.pressedTimer > 0 && !aa.dragOn;
    for (const Card& card : cards) {
        Clip& clip = child(card.path);
        const Rect box = clip.child("bt").stageBounds();
        clip.setVisible(box.right >= view.left && box.left <= view.right);
        // A card out of view waits at 700, and on coming into view climbs 30% of what is left per
        // frame: to 535, then 419.5.
        clip.setY(clip.visible() ? approach(clip.y(), cardY, 0.3) : parkedY);
        if (mayTap && box.contains(root().mTouch[1].posi)) aa.fromClicked = card.supply;
    }
}

void Shop::takeTap() {
    // Cleared before the tests, so a release during the cooling or on a resting card is dropped,
    // not kept for later.
    const Supply supply = std::exchange(aa.fromClicked, Supply::None);
    if (supply == Supply::None || isResting(supply) || aa.pressCooling > 0) return;
    GameRoot& game = root();
    game.theaterReward = supply;
    // From the Theatre the player goes to the screen that opened the shop, not back to the shop
    // itself.
    game.fromTheater = game.fromBuy == MenuScreen::None ? MenuScreen::Headquarters : game.fromBuy;
    game.changeMenu(MenuScreen::Theatre);
}

void Shop::expose(Fields& fields) {
    HubScreen::expose(fields);
    fields.add("aa.sx", aa.sx);
    fields.add("aa.speedX", aa.speedX);
    fields.add("aa.pressedTimer", aa.pressedTimer);
    fields.add("aa.dragOn", aa.dragOn);
    fields.add("aa.staminaPrompt", aa.staminaPrompt);
    fields.add("aa.pressCooling", aa.pressCooling);
}

}  // namespace torvane
