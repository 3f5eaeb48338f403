#pragma once

#include <vector>

#include "missions/level_script.h"

namespace torvane {

/// Stages 104 to 106: enemies come ever faster until the player falls, and his kills are the score.
class SurvivalStage final : public LevelScript {
public:
    /// Neighbouring waypoints at which enemies come in.
    struct Entrance {
        int first;
        int last;
    };

    struct Rules {
        int spawnLimit;  ///< Nobody comes while this many are alive.
        std::vector<Entrance> entrances;
        std::vector<int> uprightAt;  ///< Whoever makes for one of these waypoints never crouches again.
    };

    void expose(Fields& fields) override;

private:
    static constexpr int slots = 8;

    void lvlStart() override;
    void runStages() override;
    void applyRules() override;

    const Rules& rules() const;
    void runSpawner();
    int drawSpawnZone();
    void stepUpThePace();

    double spawnTimer = 120;
    double spawnTimerMin = 150;
    double spawnTimerMax = 300;
    bool alertAll = false;
};

}  // namespace torvane
