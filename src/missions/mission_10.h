#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Dead Air: five men at a radio mast, and the first mission with wind and distance.
class Mission10 final : public LevelScript {
    static constexpr int crew = 5;

    void lvlStart() override { enterStage(1); }
    void runStages() override;
    bool won() const override { return allOf(1, crew, &Person::dead); }
    bool failed() const override { return anybodyAlerted(); }
    bool isDecisive(const Shot& shot) override { return atLastEnemy(shot); }
    void giveHint() override;
};

}  // namespace torvane
