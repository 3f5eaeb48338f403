#pragma once

#include <functional>
#include <initializer_list>

#include "gameplay/mission.h"

namespace torvane {

/// What the marksman is to do now. A default one has him rest, and reload if he is running low.
struct Order {
    std::optional<Point> at;       ///< The level point to keep the sight on; he leads it if it moves.
    const Clip* target = nullptr;  ///< The child of the level that is to be hit.
    const Clip* shape = nullptr;   ///< The part of it that the bullet must strike.
    double margin = 0;             ///< How far inside that part.
    bool fire = false;
    bool slow = false;

    /// He follows the target, but holds his fire until this is so.
    Order when(bool condition) const;
    /// He holds the trigger until time has slowed.
    Order slowly() const;
    explicit operator bool() const { return at.has_value(); }
};

/// What a plan sees of the mission, and the orders it can give. The marksman fires only once the shot is
/// sure: on the shape when the bullet lands, with nothing in front.
class Lookout {
public:
    using Score = std::function<std::optional<double>(const Person&)>;

    Lookout(const Mission& mission, const Clip* followed)
        : mission(mission), level(mission.level()), state(mission.root().mission), followed_(followed) {}

    const Mission& mission;
    const Level& level;
    const MissionState& state;

    const Person& person(int slot) const { return level.person(slot); }
    /// Whether he is alive, and nothing stands in front of his head.
    bool exposed(const Person& person) const;

    /// These are empty unless the person is present and alive.
    Order head(int slot) const;
    Order body(int slot) const;
    /// The head of the first of these who is still alive.
    Order inTurn(std::initializer_list<int> slots) const;
    /// The head of the exposed enemy with the highest score; he stays with one he has begun on. Without
    /// a score he prefers those who stand still, near his sight.
    Order bestEnemy(const Score& score = {}) const;

    /// The middle of a child of the level, or of a shape inside it: `part("act_2", "hitt")`,
    /// `part("beer_1")`.
    Order part(std::string_view target, std::string_view shape = {}) const;
    static Order watch(Point inLevel) { return {.at = inLevel}; }

private:
    double ease(const Person& person) const;

    const Clip* followed_;
};

/// How to play one mission. Its functions are asked afresh on every tick.
struct Plan {
    using Orders = std::function<Order(const Lookout&)>;

    Orders win;
    /// Leads to the mission's main failure; empty when it has none.
    Orders lose;
    double zoom = 2;  ///< 0 leaves the slider alone.

    /// For `lose`, where doing nothing is enough.
    static Order idle(const Lookout&) { return {}; }
};

/// Throws for a mission that has none.
Plan planOf(int mission);

}  // namespace torvane
