#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Stages 101 to 103: eight bottles against the clock. The engine breaks them, counts them and calls time.
class BottleStage final : public LevelScript {
private:
    void lvlStart() override { aa.timer = 1; }
    void runStages() override;
    bool won() const override;
};

}  // namespace torvane
