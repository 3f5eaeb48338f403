/*
 * Holds what the base's rooms share: fitting the picture to the device, placing buttons, and
 * reading the campaign's stage from the save. furnish scales the picture, so showTheFloor and
 * talkButton, which use that scale, come after it, and sendVorlanAway comes after talkButton.
 */
#include "hub/rooms/room.h"

#include <algorithm>

#include "stage/numbers.h"

namespace torvane {
namespace {

constexpr int armoryTutorialNumber = 11;
constexpr int firstMissionAtBench = 12;
constexpr int blastMission = 18;
constexpr int lastMission = 20;

constexpr Point designCentre{400, 240};
/// A button farther than this from the middle belongs to a side.
constexpr double middleReach = 250;
/// Of the cut that the ceiling takes over from the floor: heads need room under the top bar too.
constexpr double floorShare = 0.6;

}  // namespace

void Room::furnish(Ambience ambience) {
    setUpTopBar();
    optionsButton("mc_9");
    picture().setScale(picture().scaleX() * root().rd.bgScale);
    root().ambiantSfx(ambience);
}

void Room::showTheFloor() const {
    const double lowerEdge = designCentre.y + (designHeight - designCentre.y) * picture().scaleY();
    // Lifts the picture or leaves it, but doesn't lower it. With the lower edge 40 below the
    // visible bottom, it goes up by 24.
    picture().moveBy({0, std::min(0.0, root().rd.visible.bottom - lowerEdge) * floorShare});
}

Button& Room::rowButton(std::string_view path, Icon icon, std::string caption) {
    Button& row = button(path).setUp(icon, std::move(caption));
    const double side = row.x() - designCentre.x;
    // A button at x = 100 is 300 left of the centre and is pinned bottom left; one at 500 only
    // follows `adjustY`.
    if (std::abs(side) > middleReach) {
        pin(path, side < 0 ? Corner::BottomLeft : Corner::BottomRight);
    } else {
        row.moveBy({0, root().rd.adjustY});
    }
    return row;
}

void Room::talkButton() {
    Button& talk = button("mc_4").setUp(Icon::Talk);
    // An offset of 100 from the centre becomes 120 from the picture's position at scale 1.2.
    talk.setPosition(picture().position() + (talk.position() - designCentre) * picture().scaleX());
}

void Room::startConversation(int number) {
    // A press while a conversation is open is dropped.
    if (!find("dialBoxx")) add(numbered("dialBoxx", number), "dialBoxx");
}

void Room::sendVorlanAway() {
    Clip& vorlan = picture().child("vorlan");
    vorlan.setVisible(false);
    vorlan.stop();
    child("mc_4").moveBy({offScreen, 0});
}

void Room::poseProps(std::initializer_list<int> numbers, double position) const {
    // Frames count from 1, but a position under 0.5 would round to 0.
    for (const int number : numbers) prop(number).gotoAndStop(std::max(1, roundHalfUp(position)));
}

bool Room::blownOpen() const {
    return userVars().hasWon(blastMission);
}

bool Room::underAttack() const {
    return blownOpen() && !userVars().hasWon(chaseMission);
}

bool Room::vorlanAtBench() const {
    return userVars().lvl[firstMissionAtBench] >= missionOpen && !userVars().hasWon(lastMission);
}

Tutorial Room::armoryTutorial() const {
    return userVars().tuto[armoryTutorialNumber];
}

}  // namespace torvane
