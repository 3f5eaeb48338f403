// The marksman plays every mission. When a row fails, mend the scene or the plan, never the rules.

#include <gtest/gtest.h>

#include "shell/star_rules.h"
#include "support/mission_game.h"

namespace torvane {
namespace {

// A row is the parameter of one run of the suite below, and a mission with its best weapon left at
// 0 falls back on the choice made in CanEarnThreeStars.
struct Row {
    int mission;
    int best = 0;  ///< The weapon that earns three stars, fully upgraded; 0 for the last that stars unlock.
};

// clang-format off
constexpr Row rows[] = {
    // Campaign
    {.mission = 1, .best = 11},
    {.mission = 2, .best = 11},
    {.mission = 3},
    {.mission = 5},
    {.mission = 6},
    {.mission = 7},
    {.mission = 8},
    {.mission = 9},
    {.mission = 10},
    {.mission = 11},
    {.mission = 12},
    {.mission = 13},
    {.mission = 19},
    {.mission = 4},
    {.mission = 14},
    {.mission = 15},
    {.mission = 16},
    {.mission = 17},
    {.mission = 18},

    // Special stages
    {.mission = 101},
    {.mission = 102},
    {.mission = 103},
    {.mission = 104},
    {.mission = 105},
    {.mission = 106},
    {.mission = 107},
    {.mission = 108},
    {.mission = 109},
    {.mission = 110},
    {.mission = 111},
    {.mission = 112},
    {.mission = 113},
    {.mission = 114},
    {.mission = 115},
};
// clang-format on

constexpr int seeds = 5;

// One object is made for each test and row. The plan is read from the row, so the row must stay
// declared before it.
class Played : public testing::TestWithParam<Row> {
protected:
    const Row row = GetParam();
    const Plan plan = planOf(row.mission);

    // This starts the mission itself, so the caller must equip the weapon and set any hint first.
    // The orders are passed in because the same plan holds both a winning and a losing set.
    Result play(MissionGame& game, const Plan::Orders& orders) const {
        game.start(row.mission);
        return Marksman(game.driver, {.win = orders, .zoom = plan.zoom}).play();
    }

    bool earnedThreeStars(const GameRoot& root) const {
        // A mission without star targets is judged by the stars that the stage itself has given.
        const auto targets = starTargets(row.mission);
        return (targets ? targets->starsFor(root.doneAccuracy, root.doneTime) : root.specialStageStars) == 3;
    }
};

TEST_P(Played, IsWonWithTheWeakestWeaponAllowed) {
    // Every seed must win here, whereas for three stars one good seed out of the five is enough.
    for (int seed = 1; seed <= seeds; ++seed) {
        MissionGame game(seed);
        game.equipBarely(row.mission);
        EXPECT_EQ(play(game, plan.win), Result::Won) << "seed " << seed;
    }
}

TEST_P(Played, CanEarnThreeStars) {
    std::ostringstream attempts;
    for (int seed = 1; seed <= seeds; ++seed) {
        MissionGame game(seed);
        // A row's own weapon comes first, so mission 1 is played with 11. With 0, an assault
        // mission gets 5 and the others get 15.
        game.equipFullyUpgraded(row.best != 0                                ? row.best
                                : lvlWp(row.mission) == WeaponClass::Assault ? 5
                                                                             : 15);
        const bool won = play(game, plan.win) == Result::Won;
        const GameRoot& root = game.root();
        // The first seed with three stars ends the test. Otherwise each attempt is noted, and the
        // failure lists all five with accuracy, seconds and stage stars.
        if (won && earnedThreeStars(root)) return;
        attempts << (won ? "won, " : "lost, ") << root.doneAccuracy << "%, " << root.doneTime / ticksPerSecond
                 << " s, stage stars " << root.specialStageStars << '\n';
    }
    FAIL() << attempts.str();
}

TEST_P(Played, IsLostByItsMainFailure) {
    // A plan with no losing orders passes without playing.
    if (!plan.lose) return;
    MissionGame game;
    game.equipBarely(row.mission);
    EXPECT_EQ(play(game, plan.lose), Result::Failed);
}

TEST_P(Played, HasAMarkerForEveryRouteAndGivesSoundHints) {
    MissionGame game;
    game.equipBarely(row.mission);
    if (settingsOf(row.mission).hintsOn) game.root().userVars.hintActivated = row.mission;
    game.start(row.mission);
    for (int from = 1; from <= Waypoint::lastHidingSpot; ++from) {
        const Waypoint waypoint = game.state().people.posi[from];
        for (int to = 1; to <= Waypoint::lastHidingSpot; ++to) {
            // Pairs that the waypoint neither leads to nor offers as a hiding spot need no marker.
            // For the rest the scene must hold a child named for the goal.
            if (waypoint.next != to && !waypoint.hidingSpots[to]) continue;
            EXPECT_TRUE(game.level().find(numbered("p", to))) << "from " << from << " to " << to;
        }
    }
    // A hint that names a child which the scene lacks throws.
    game.play(plan.win, 30 * ticksPerSecond);
}

// The mission number names each case. Test names must be unique within a suite, so a mission may
// stand in only one row.
INSTANTIATE_TEST_SUITE_P(Missions, Played, testing::ValuesIn(rows),
                         [](const auto& test) { return numbered("lvl", test.param.mission); });

}  // namespace
}  // namespace torvane
