#include "hub/rooms/headquarters.h"

#include <utility>

namespace torvane {
namespace {

constexpr double narrowScreenShift = 60;
constexpr int firstMapMission = 3;
constexpr int ambushMission = 5;
constexpr int blastConversation = 4;

constexpr int missionsBeforeConnectPrompt = 2;
constexpr int firstRatingMission = 5;
constexpr int likeMission = 8;
constexpr int secondRatingMission = 10;
constexpr int ratingDone = 3;

}  // namespace

void Headquarters::setUp() {
    dress("boxx.bram", Member::Bram);
    dress("boxx.mirel", Member::Mirel);
    furnish(Ambience::FrontRooms);
    if (root().rd.ration43On) picture().moveBy({narrowScreenShift * root().rd.bgScale, 0});
    // A wide screen cuts the room off above and below: lifting it by half of what is lost below keeps the
    // desk's legs clear of the Missions button.
    const ScreenFit& rd = root().rd;
    picture().moveBy({0, -(rd.bgHeight - rd.realH) / 4});
    setUpButtons();
    root().saveGo();

    if (root().lvl == firstMapMission || underAttack()) root().fromStuffUnlocked = false;
    if (underAttack()) return button("mc_4").press();
    root().timers.checkTimeStamp();
    checkAchievements();
    offerPrompts();
}

void Headquarters::setUpButtons() {
    rowButton("mc_1", Icon::NextRoom).aa.flashing = armoryTutorial() == Tutorial::NotShown;
    Button& map = rowButton("mc_2", Icon::Map, tx(Text::MissionsTotal));
    map.aa.blocked = armoryTutorial() == Tutorial::NotShown;
    map.aa.flashing = armoryTutorial() == Tutorial::Begun;
    rowButton("mc_3", Icon::PreviousRoom);
    talkButton();
}

/// Each screen replaces the one before it, so the last that is due is the one seen.
void Headquarters::offerPrompts() {
    GameRoot& game = root();
    const SaveRecord& save = userVars();
    if (save.facebookID.empty() && !save.facebookNeverAsk &&
        game.sessionMissionCompleted >= missionsBeforeConnectPrompt) {
        game.sessionMissionCompleted = 0;
        game.fromAskConnect = true;
        game.changeMenu(MenuScreen::Connect);
    }

    if (game.fromWin != WinNews::Shown) return;
    if (ratingIsDue()) {
        game.fromWin = WinNews::Old;
        game.changeMenu(MenuScreen::Rating);
    } else if (!game.facebookLike && !save.facebookLike && save.hasWon(likeMission)) {
        game.fromWin = WinNews::Old;
        game.facebookLike = true;
        game.changeMenu(MenuScreen::LikePrompt);
    }
}

bool Headquarters::ratingIsDue() const {
    const SaveRecord& save = userVars();
    return save.rateGame < ratingDone &&
           save.hasWon(save.rateGame == 0 ? firstRatingMission : secondRatingMission);
}

void Headquarters::prog() {
    if (root().fromStuffUnlocked) return leadToNewItems();
    if (takePress("mc_1")) return root().changeMenu(MenuScreen::Lounge);
    if (takePress("mc_2")) return root().changeMenuSlowly(MenuScreen::WorldMap);
    if (takePress("mc_3")) return root().changeMenu(MenuScreen::Outside);
    if (takePress("mc_4")) startConversation(chooseConversation());
    pollOptions();
}

int Headquarters::chooseConversation() const {
    if (underAttack()) return blastConversation;
    return random().pick(userVars().hasWon(ambushMission) ? 1 : 2, 3);
}

/// The room stays unseen for a frame, and hands the player on to the back room.
void Headquarters::leadToNewItems() {
    setVisible(false);
    if (!std::exchange(passingThrough_, true)) return;
    root().fromStuffUnlocked = false;
    root().changeMenu(MenuScreen::Loadout);
}

void Headquarters::moveProps(const Ride& ride) {
    poseProps({1}, ride.stadeRoll);
    poseProps({2, 3, 4, 5}, ride.stadeRot);
}

}  // namespace torvane
