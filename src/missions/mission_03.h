#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Pier Seven: three guards, each to be killed with one shot. The camera shows them first.
class Mission3 final : public LevelScript {
    void runStages() override;
    void applyRules() override;
    bool won() const override { return allOf(1, 3, &Person::killed); }
    bool failed() const override { return anybodyAlerted(); }
    bool isDecisive(const Shot& shot) override { return atLastEnemy(shot); }
    void giveHint() override;
};

}  // namespace torvane
