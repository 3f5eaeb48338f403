#pragma once

#include "drive/marksman/marksman.h"
#include "support/driven_game.h"

namespace torvane {

/// A game whose player has been through the tutorials, ready to enter a mission.
struct MissionGame : DrivenGame {
    explicit MissionGame(std::uint64_t seed = 1, const PlatformOptions& options = {});

    /// Equips a weapon with just the upgrades that the mission's brief asks for; without a number, the first
    /// that a player comes to own and that can have them.
    void equipBarely(int mission, int weapon = 0);
    void equipFullyUpgraded(int weapon);

    /// Enters the mission and runs its first frame.
    void start(int mission);
    /// Runs through an opening scene, and on until the scope is up and steady.
    void startInControl(int mission);
    /// Has the marksman follow these orders to the end of the mission, or for so many ticks.
    Result play(const Plan::Orders& orders, int mostTicks = Marksman::patience);

    Mission& mission() const { return Mission::of(root()); }
    MissionState& state() const { return root().mission; }
    Level& level() const { return mission().level(); }
    Person& person(int slot) const { return level().person(slot); }
};

}  // namespace torvane
