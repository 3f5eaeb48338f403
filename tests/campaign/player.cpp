/*
 * Drives a game by touches, reading its state to decide what to press next. carryOn() is the
 * centre: it looks at the current place every few ticks, deals with it, and returns once the base
 * asks for nothing more. walkTo() calls it between rooms, and startFromMap() calls it to play the
 * mission it has opened. win() ties these together with choosing a weapon and earning cash. Loops
 * that wait on the game are mostly capped and throw when they run out.
 */
#include "campaign/player.h"

#include <gmock/gmock.h>

#include "drive/marksman/marksman.h"
#include "hub/armory/rack.h"
#include "shell/screen.h"
#include "shell/weapon_needs.h"

namespace torvane {
namespace {

// This cap covers the whole life of a Player, replays for cash included, while mostTurns starts
// afresh with each carryOn().
constexpr int mostMissions = 150;
constexpr int mostTurns = 5000;

/// What it costs to own the weapon and bring it up to the mission's needs, if it can get there.
std::optional<int> costOf(const SaveRecord& save, int weapon, int mission) {
    const WeaponRecord& record = save.wp[weapon];
    if (record.state == Ownership::Locked || classOfWeapon(weapon) != lvlWp(mission)) return std::nullopt;
    int cost = record.state == Ownership::Owned ? 0 : weaponTable(weapon).price();
    for (const Need& need : needsOf(mission)) {
        const auto wanted = levelThatMeets(weapon, need);
        if (!wanted) return std::nullopt;
        // Levels are paid for one by one: from level 2 to a wanted 4, the prices of 3 and 4 are
        // added. A stat that is already high enough adds nothing.
        for (int level = record.level[need.stat] + 1; level <= *wanted; ++level)
            cost += weaponTable(weapon).upgradePrice(level);
    }
    return cost;
}

}  // namespace

void Player::restart(int secondsLater) {
    std::int64_t now = 0;
    if (game_) {
        // The game must hear of its exit, and its log and clock must be read, before reset()
        // destroys them. The device folder belongs to the Player and outlives the run.
        game_->game.handle(AppEvent::Exit);
        EXPECT_THAT(game_->platform.log().errors(), testing::IsEmpty());
        now = game_->platform.clock().unixSeconds() + secondsLater;
    }
    game_.reset();
    ManualClock& clock =
        game_.emplace(PlatformOptions{.dataFolder = device_.path()}, ++runs_).platform.clock();
    // A new run brings a new clock, which is moved on to where the old one stopped plus the wait.
    // If the new clock starts at 1000 and now is 5600, it skips 4600. Zero marks the first run,
    // which keeps its own start.
    if (now != 0) clock.skip(now - clock.unixSeconds());
}

// One turn is ten ticks and at most one action, so the state is read afresh before the next press.
void Player::carryOn() {
    for (int turn = 0; turn < mostTurns; ++turn) {
        game_->driver.step(10);
        switch (root().gotoPlace) {
            case Place::Boot: game_->driver.tap(screenCentre); break;
            case Place::MainMenu: press(root().menuOn == MenuScreen::Title ? "mc_1" : "boxx_1.mc_2"); break;
            case Place::Loading: break;
            case Place::Cutscene: dealWithCutscene(); break;
            case Place::Mission: dealWithMission(); break;
            case Place::Hub:
                if (!dealWithHub()) return;
        }
    }
    throw std::runtime_error("stuck in place " + game_->run("get gotoPlace") + " on screen " +
                             game_->run("get menuOn"));
}

/// Whether there was anything to deal with.
bool Player::dealWithHub() {
    const Screen* screen = root().screen();
    // A missing or hidden screen counts as something to wait for; returning false here would end
    // carryOn() in the middle of a change.
    if (!screen || !screen->visible()) return true;
    if (screen->find("dialBoxx")) {
        // The box is pressed only between winning mission 18 and winning 19. At other times turns
        // simply pass while it is there.
        const bool drivenToTheChase = save().hasWon(18) && !save().hasWon(19);
        if (drivenToTheChase) press("mc_1");
        return true;
    }
    switch (root().menuOn) {
        case MenuScreen::Results: press("mc_5"); break;
        case MenuScreen::AchievementEarned: press("mc_1"); break;
        case MenuScreen::Connect: press("boxx_1.mc_3"); break;
        case MenuScreen::Rating: press(game_->showsOnScreen("boxx_1") ? "boxx_1.mc_1" : "boxx_2.mc_1"); break;
        case MenuScreen::LikePrompt: press("mc_2"); break;
        case MenuScreen::Unlocks:
        case MenuScreen::Transition: break;
        // Any other screen needs no answer, and this is the one result that lets carryOn() return.
        default: return false;
    }
    return true;
}

void Player::dealWithCutscene() {
    if (std::ranges::count(cutscenesSeen_, root().cutscene) == 0) cutscenesSeen_.push_back(root().cutscene);
    game_->getThroughCutscene();
}

void Player::dealWithMission() {
    // Answering a failure or a hint offer returns before the counter, so it does not count as a
    // mission played.
    if (root().menuOn == MenuScreen::MissionFailed || root().menuOn == MenuScreen::HintOffer)
        return press("mc_1");
    if (++missionsPlayed_ > mostMissions)
        throw std::runtime_error("stuck at mission " + std::to_string(root().lvl));
    Marksman(game_->driver, planOf(root().lvl)).play();
    // A failed mission ends the wait too; the next turn of carryOn() finds that screen and presses
    // on.
    game_->stepUntil(
        [&] { return root().gotoPlace != Place::Mission || root().menuOn == MenuScreen::MissionFailed; });
}

void Player::takeArmoryTutorial() {
    openArmoryOn(save().wpSniper);
    press("mc_2");
    press("upgradeBoxx.mc_3");
    game_->driver.step(60);
    press("specBoxx.mc_2");
    game_->driver.step(60);
}

void Player::win(int mission) {
    // Winning is read from the save, so a lost mission just goes round again, and cash earned by a
    // replay is weighed afresh.
    while (!save().hasWon(mission)) {
        if (const auto weapon = weaponWithinMeans(mission)) {
            if (*weapon != weaponFor(save(), mission)) equip(*weapon);
            startFromMap(mission);
        } else {
            earnCash();
        }
    }
}

/// The cheapest that will do.
std::optional<int> Player::weaponWithinMeans(int mission) const {
    std::optional<int> choice;
    int budget = save().cash;
    for (int weapon = 1; weapon <= weaponCount; ++weapon) {
        if (const auto cost = costOf(save(), weapon, mission); cost && *cost <= budget) {
            // Lowering the budget to one below the last choice means that only a strictly cheaper
            // weapon can replace it. With 500 in cash and costs of 300, 300 and 200, the first is
            // chosen, the second passed over and the third taken. A weapon that costs nothing
            // leaves -1, which no later one can meet.
            budget = *cost - 1;
            choice = weapon;
        }
    }
    return choice;
}

/// Replays, by turns, the missions that ask nothing more of the weapon; any new stars open better ones.
void Player::earnCash() {
    std::vector<int> open;
    for (int mission = 3; mission < lastCampaignMission - 1; ++mission) {
        if (save().hasWon(mission) && missingNeeds(save(), mission).empty()) open.push_back(mission);
    }
    // The count of missions played picks the turn: after 9 missions with 4 open, index 1 is next.
    // Each replay raises the count, so the choice moves on.
    startFromMap(open.at(missionsPlayed_ % open.size()));
}

void Player::startFromMap(int mission) {
    if (save().stamina == 0) restart(3600);
    tapPin(mission);
    // Read before the press, since a mission with unmet needs first shows a box whose button must
    // be pressed before the start is tried again.
    const bool needsUpgrades = !missingNeeds(save(), mission).empty();
    press("lvlOn.mc_2");
    if (needsUpgrades) {
        press("missingReqOn.mc_1");
        press("lvlOn.mc_2");
    }
    // Without this check a start that has no effect would let win() try the same thing for ever.
    if (root().gotoPlace == Place::Hub)
        throw std::runtime_error("mission " + std::to_string(mission) + " would not start");
    carryOn();
}

void Player::tapPin(int pin) {
    walkTo(MenuScreen::WorldMap);
    // The map is left alone until no mission is still marked as newly opened.
    game_->stepUntil([&] { return std::ranges::count(save().lvl, missionNewlyOpened) == 0; }, 2000);
    game_->driver.step(90);
    // The position is worked out at each call, because every pull moves the map under the pin.
    const auto place = [&] { return root().screen()->child(numbered("boxx.mc", pin)).toStage({}); };
    // A slower pull that starts on a pin would count as a tap on it.
    constexpr double pull = 150;
    for (int pulls = 0; pulls < 40 && distance(place(), screenCentre) > pull; ++pulls) {
        // The pull points from the pin towards the centre and is cut to 150 units. If the map
        // follows the finger, a pin 450 to the right needs two pulls and is tapped at 150. A pin
        // near the map's edge may never come that close, so the pulls stop at 40 and it is tapped
        // where it stands.
        drag(screenCentre, (screenCentre - place()) * (pull / distance(place(), screenCentre)));
    }
    game_->driver.step(20);
    game_->driver.tap(place());
    game_->driver.step(25);
}

void Player::openArmoryOn(int weapon) {
    walkTo(MenuScreen::Armory);
    for (int pulls = 0; pulls < 3 * weaponCount; ++pulls) {
        game_->driver.step(60);
        // What the rack shows is read again after every pull and a pause of 60 ticks, so a pull
        // that goes too far is corrected by the next.
        const auto shown = static_cast<int>(game_->number("submenuu.boxx.aa.wpOn"));
        if (shown == weapon) return;
        drag({400, 200}, {0, Rack::placeOf(weapon) < Rack::placeOf(shown) ? -190. : 190.});
    }
    throw std::runtime_error("the rack does not stop at weapon " + std::to_string(weapon));
}

void Player::equip(int weapon) {
    openArmoryOn(weapon);
    // Ownership is noted before the press, which may change it; only a purchase has to be
    // confirmed.
    const bool owned = save().wp[weapon].state == Ownership::Owned;
    press("mc_1");
    if (!owned) press("confirmBoxx.mc_2");
    game_->driver.step(100);
}

void Player::walkTo(MenuScreen goal) {
    using enum MenuScreen;
    // The room from which the goal is opened. The map hangs off Headquarters, the armory and
    // wardrobe off Loadout, and any other goal is taken to be a room itself.
    const MenuScreen lastRoom = goal == WorldMap                     ? Headquarters
                                : goal == Armory || goal == Wardrobe ? Loadout
                                                                     : goal;
    for (int steps = 0; steps < 30; ++steps) {
        carryOn();
        const MenuScreen here = root().menuOn;
        if (here == goal) return;
        // The comparisons rely on the order of MenuScreen: values above Loadout are screens to be
        // left by mc_0, and the rest are rooms in a row. Bound for the map from Loadout, mc_2
        // leads back room by room, and at Headquarters mc_2 opens the map.
        if (here > Loadout) {
            press("mc_0");
        } else if (here == lastRoom) {
            press(goal == WorldMap ? "mc_2" : goal == Armory ? "mc_1" : "mc_3");
        } else {
            press(here < lastRoom ? "mc_1" : here == Headquarters ? "mc_3" : "mc_2");
        }
    }
    throw std::runtime_error("there is no way to screen " + std::to_string(static_cast<int>(goal)));
}

void Player::press(const std::string& button) {
    game_->pressOnScreen(button);
}

void Player::drag(Point from, Point by) {
    Driver& driver = game_->driver;
    driver.down(0, from);
    // Step 10 reaches the full distance and steps 11 and 12 stay there, so the finger is at rest
    // when it lifts.
    for (int step = 0; step <= 12; ++step) {
        driver.move(0, from + by * std::min(1.0, step / 10.0));
        driver.step();
    }
    driver.up(0);
    driver.step();
}

}  // namespace torvane
