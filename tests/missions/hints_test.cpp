#include <gtest/gtest.h>

#include "support/mission_game.h"

namespace torvane {
namespace {

TEST(Hints, ShootingWhomTheyMarkWins) {
    const auto followHint = [](const Lookout& see) {
        // The hunters come only once the player has looked in at the window, as the objective says.
        if (const Clip* window = see.level.find("light"); window && see.level.aa.stade < 4)
            return Lookout::watch(window->position());
        const std::string& marked = see.state.hint.hintTarget;
        return marked.starts_with("e_") ? see.head(see.level.child<Person>(marked).nb) : Order{};
    };
    for (const int mission : {7, 9, 11, 12, 15, 16, 17}) {
        MissionGame game;
        game.equipBarely(mission);
        game.root().userVars.hintActivated = mission;
        game.start(mission);
        EXPECT_EQ(game.play(followHint), Result::Won) << "mission " << mission;
    }
}

}  // namespace
}  // namespace torvane
