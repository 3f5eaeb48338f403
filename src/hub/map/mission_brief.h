#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "shell/game_clip.h"
#include "shell/weapon_needs.h"

namespace torvane {

/// A row that names a statistic, followed by a dotted leader as far as the row has room for.
class LeaderRow {
public:
    LeaderRow(std::string_view dot, int dots) : dot_(dot), dots_(dots) {}

    void show(const GameClip& owner, std::string_view path, std::string_view name);
    /// The row's field has been written by other means.
    void clear() { shown_.reset(); }

private:
    std::string_view dot_;
    int dots_;
    std::optional<std::string> shown_;
};

/// The panel over the world map that presents a mission and holds its needs against the equipped weapon.
/// Its buttons are the map's to poll.
class MissionBrief final : public GameClip {
public:
    void setUp();
    /// Call it on every frame; 0 hides the panel.
    void show(int mission);

private:
    void open();
    void describeMission();
    void pictureWeapon();
    void listNeeds();

    int mission_ = 0;
    std::array<LeaderRow, 4> rows_{LeaderRow(". ", 87), LeaderRow(". ", 87), LeaderRow(". ", 87),
                                   LeaderRow(". ", 87)};
};

/// The pop-up that offers to buy, all at once, the upgrades that a mission's needs call for.
class CatchUpOffer final : public GameClip {
public:
    void setUp();
    /// Prices and shows the offer.
    void show(int mission);
    /// Takes the cost and fits the upgrades.
    void buy();

    /// Whether the equipped weapon can be brought up to every need.
    bool canWithThisGun = false;
    int cost = 0;

private:
    void price();
    void listMissing();

    int mission_ = 0;
    int weapon_ = 0;
    std::vector<Need> missing_;
    std::array<LeaderRow, 3> rows_{LeaderRow(" .", 30), LeaderRow(" .", 30), LeaderRow(" .", 30)};
};

}  // namespace torvane
