/*
 * Runs the middle room: buttons to its neighbours, the shop and the menus, and a television that
 * fetches one picture and steps through its panels. That picture goes from ToLoad through Loading
 * and Loaded to Shown, and is kept on the root, so a later visit starts at Loaded without a
 * download. Between the blast and the chase, setUp presses the talk button itself and prog answers
 * it.
 */
#include "hub/rooms/galley.h"

#include "platform/http.h"
#include "platform/image_decoder.h"
#include "stage/fields.h"
#include "stage/picture.h"

namespace torvane {
namespace {

constexpr int searchConversation = 5;
constexpr int bramAtDoorFrame = 5001;
constexpr int panelCount = 3;
constexpr double panelWidth = 102;
constexpr char promotionAddress[] = "/prod/trv/moregames_imgSmall.jpg";

}  // namespace

void Galley::setUp() {
    dress("boxx.vorlan", Member::Vorlan);
    dress("boxx.bram", Member::Bram);
    furnish(Ambience::FrontRooms);
    setUpButtons();
    // A LoosePart takes its clip's present position as the one to return to. Until this runs
    // `pot_` holds a null clip, so moveProps must not be called before setUp.
    for (const int number : {5, 6, 7, 8}) crockery_.emplace_back(prop(number), 0.05);
    pot_ = {prop(9), 0.05};

    if (root().picMoreGames) moregamePicGo_ = Promotion::Loaded;
    moregamesNb_ = random().pick(1, panelCount);
    picture().child("crossPromo").gotoAndStop(2);
    picture().child("blastHide_1").setVisible(blownOpen());
    picture().child("blastHide_1.smoke").setVisible(underAttack());
    if (vorlanAtBench()) sendVorlanAway();

    if (!underAttack()) return root().timers.checkTimeStamp();
    picture().child("bram").gotoAndStop(bramAtDoorFrame);
    // Goes the way of a player's tap: prog finds the press and, with underAttack true, starts
    // conversation 5.
    button("mc_4").press();
}

void Galley::setUpButtons() {
    rowButton("mc_1", Icon::NextRoom).aa.flashing = armoryTutorial() == Tutorial::NotShown;
    rowButton("mc_2", Icon::PreviousRoom).aa.flashing = armoryTutorial() == Tutorial::Begun;
    rowButton("mc_3", Icon::Hints, tx(Text::FirstSupply + 3));
    rowButton("mc_5", Icon::Trophy, tx(Text::Achievements));
    rowButton("mc_6", Icon::MoreGames, tx(Text::MoreGames));
    talkButton();
}

void Galley::prog() {
    runTelevision();
    if (takePress("mc_1")) return root().changeMenu(MenuScreen::Loadout);
    if (takePress("mc_2")) return root().changeMenu(MenuScreen::Headquarters);
    if (takePress("mc_3")) return goShopping(Supply::Hints);
    if (takePress("mc_4")) startConversation(underAttack() ? searchConversation : random().pick(6, 7));
    if (takePress("mc_5")) return root().changeMenu(MenuScreen::AchievementList);
    if (takePress("mc_6")) return root().changeMenu(MenuScreen::MoreGames);
    pollOptions();
}

void Galley::runTelevision() {
    Clip& holder = picture().child("crossPromo.picBox.boxx");
    if (moregamePicGo_ == Promotion::ToLoad) loadPromotion();
    if (moregamePicGo_ == Promotion::Loaded) {
        // Leaving Loaded at once keeps the picture from being added again on the next frame.
        moregamePicGo_ = Promotion::Shown;
        holder.add(std::make_shared<Picture>(root().picMoreGames), "picture");
    }
    if (moregamePicGo_ == Promotion::Shown) cyclePanels(holder);
}

void Galley::loadPromotion() {
    moregamePicGo_ = Promotion::Loading;
    root().platform().http().get(promotionAddress, whileOnStage([this](std::optional<std::string> body) {
                                     if (body)
                                         root().picMoreGames = root().platform().imageDecoder().decode(*body);
                                     // After a failed download or decode the state stays Loading,
                                     // so nothing is tried again during this visit.
                                     if (root().picMoreGames) moregamePicGo_ = Promotion::Loaded;
                                 }));
}

void Galley::cyclePanels(Clip& holder) {
    // Panel 1 puts the holder at 0, panel 2 at -102 and panel 3 at -204.
    holder.setX((1 - moregamesNb_) * panelWidth);
    // The test reads the count before lowering it: starting from 90, it returns on 90 frames and
    // turns the panel on the next. After panel 3, 3 % 3 + 1 leads back to 1.
    if (moregamesTimer_-- > 0) return;
    moregamesTimer_ = panelFrames;
    moregamesNb_ = moregamesNb_ % panelCount + 1;
}

void Galley::moveProps(const Ride& ride) {
    poseProps({1, 2}, ride.stadeRoll);
    poseProps({3, 4}, ride.stadeRot);
    const Jolt jolt(random(), ride.shake);
    for (const LoosePart& piece : crockery_) piece.knock({0, jolt.push(0.5)});
    pot_.knock(jolt.shove(-0.75));
}

void Galley::expose(Fields& fields) {
    Room::expose(fields);
    fields.add("aa.moregamePicGo", moregamePicGo_);
    fields.add("aa.moregamesNb", moregamesNb_);
    fields.add("aa.moregamesTimer", moregamesTimer_);
}

}  // namespace torvane
