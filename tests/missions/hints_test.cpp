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
        if (marked.starts_with("e_")) return see.head(see.level.child<Person>(marked).nb);
        if (marked != "hintBoxx") return Order{};
        // Mission 14 marks Pike as he runs: a shot in the leg stops him alive.
        const Person& pike = see.person(1);
        const Clip* thigh = pike.active() ? pike.animation()->find("thighNear") : nullptr;
        if (!thigh) return Order{};
        const Point knee = see.level.fromStage(thigh->toStage({0, 30}));
        return Order{.at = knee, .target = &pike, .shape = thigh, .margin = 2, .fire = true};
    };
    for (const int mission : {7, 9, 11, 12, 14, 15, 16, 17}) {
        MissionGame game;
        game.equipBarely(mission);
        game.root().userVars.hintActivated = mission;
        game.start(mission);
        EXPECT_EQ(game.play(followHint), Result::Won) << "mission " << mission;
    }
}

}  // namespace
}  // namespace torvane
