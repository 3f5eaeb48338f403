#pragma once

#include <optional>

#include "support/driven_game.h"

namespace torvane {

/// Somebody who plays the game on one device, over many runs. They may read anything, but act only by
/// touches and by letting time pass. Whatever leaves them stuck throws.
class Player {
public:
    Player() { restart(); }

    /// Closes the game, if it is running, and starts it again after so long.
    void restart(int secondsLater = 0);
    /// Goes through whatever the game puts in the way, missions included, until the base is quiet.
    void carryOn();

    void takeArmoryTutorial();
    /// Gets the weapon that the mission needs, earning the cash for it first, and plays it until it is won.
    void win(int mission);
    void earnCash();
    void tapPin(int pin);

    void openArmoryOn(int weapon);
    /// Buys it first, if need be.
    void equip(int weapon);
    void walkTo(MenuScreen room);
    /// A button of the open screen.
    void press(const std::string& button);

    GameRoot& root() const { return game_->root(); }
    const SaveRecord& save() const { return root().userVars; }
    DrivenGame& game() { return *game_; }
    /// In the order they were first shown.
    const std::vector<int>& cutscenesSeen() const { return cutscenesSeen_; }

private:
    bool dealWithHub();
    void dealWithCutscene();
    void dealWithMission();

    std::optional<int> weaponWithinMeans(int mission) const;
    void startFromMap(int mission);
    void drag(Point from, Point by);

    TemporaryFolder device_;
    std::optional<DrivenGame> game_;
    std::vector<int> cutscenesSeen_;
    int runs_ = 0;
    int missionsPlayed_ = 0;
};

}  // namespace torvane
