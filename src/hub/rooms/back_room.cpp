/*
 * Builds the workshop once in setUp, then turns presses into menu changes or a conversation in
 * prog. The save decides what is built: tutorial state and new items choose what flashes, and a
 * won blast mission swaps the intact pieces for the wreck. The props move apart from this, through
 * moveProps.
 */
#include "hub/rooms/back_room.h"

namespace torvane {
namespace {

constexpr int intactPieces = 7;
constexpr int propCount = 4;

}  // namespace

void BackRoom::setUp() {
    dress("boxx.vorlan", Member::Vorlan);
    dress("boxx.bram", Member::Bram);
    furnish(Ambience::BackRoom);
    showTheFloor();
    setUpButtons();
    if (blownOpen()) showWreck();
    // Has to follow setUpButtons: talkButton sets the position of `mc_4`, and would bring back a
    // button already moved off the screen.
    if (!vorlanAtBench()) sendVorlanAway();

    if (underAttack()) {
        root().lvl = chaseMission;
        root().gotoLoadingGameplay();
    }
    root().timers.checkTimeStamp();
    checkAchievements();
}

void BackRoom::setUpButtons() {
    const bool untaught = armoryTutorial() == Tutorial::NotShown;
    const bool taught = armoryTutorial() == Tutorial::Done;
    Button& armory = rowButton("mc_1", Icon::Close, tx(Text::Weapons));
    // While the tutorial is Begun, neither this button nor the wardrobe flashes; the one to the
    // Lounge does. New items count only once it is Done.
    armory.aa.flashing = untaught || (taught && userVars().newWeapon != 0);
    Button& wardrobe = rowButton("mc_3", Icon::GoOn, tx(Text::Wardrobe));
    wardrobe.aa.blocked = untaught;
    wardrobe.aa.flashing = taught && userVars().newSwag != 0;
    rowButton("mc_2", Icon::PreviousRoom).aa.flashing = armoryTutorial() == Tutorial::Begun;
    talkButton();
}

void BackRoom::showWreck() {
    picture().child("blastAnim").setVisible(true);
    picture().child("blastAnim.bg").add("bgAnimated_1");
    for (int piece = 1; piece <= intactPieces; ++piece) {
        picture().child(numbered("blastHide", piece)).setVisible(false);
    }
    for (int number = 1; number <= propCount; ++number) prop(number).setVisible(false);
}

void BackRoom::prog() {
    if (takePress("mc_1")) return root().changeMenu(MenuScreen::Armory);
    if (takePress("mc_2")) return root().changeMenu(MenuScreen::Lounge);
    if (takePress("mc_3")) return root().changeMenu(MenuScreen::Wardrobe);
    if (takePress("mc_4")) startConversation(random().pick(8, 9));
    pollOptions();
}

void BackRoom::moveProps(const Ride& ride) {
    poseProps({1}, ride.stadeRoll);
    poseProps({2, 3}, ride.stadeRot);
    // A height drawn afresh on each frame, not a push on top of the last, so the prop rattles
    // without drifting.
    prop(4).child("boxx").setY(Jolt(random(), ride.shake).push(1));
}

}  // namespace torvane
