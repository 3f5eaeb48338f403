#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Smoke Break: three guards who watch each other's rounds, under drifting smoke.
class Mission12 final : public LevelScript {
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override { return allOf(1, 3, &Person::dead); }
    bool failed() const override { return anybodyAlerted(); }
    bool isDecisive(const Shot& shot) override { return atLastEnemy(shot); }
    void giveHint() override;

    Clip& puff(int number) const { return child("smoke").child(numbered("boxx", number)); }
    void driftSmoke();
    void noticeBodies();
};

}  // namespace torvane
