#pragma once

#include "missions/assault_level.h"

namespace torvane {

/// Stages 113 to 115: enemies keep coming until Bram falls, and the kills are the score.
class DefenceStage : public AssaultLevel {
protected:
    explicit DefenceStage(int frontLine)
        : AssaultLevel({.budget = endless, .longestWait = 40, .frontLine = frontLine}) {}

private:
    static constexpr int endless = 10'000'000;

    void runStages() override;
    /// From the third star on, nobody lingers on his way to the front.
    double longestWait(const Person& enemy) const override;
};

struct LockDefence final : DefenceStage {
    LockDefence() : DefenceStage(16) {}
};

struct ColdStoreDefence final : DefenceStage {
    ColdStoreDefence() : DefenceStage(15) {}
};

struct HangarDefence final : DefenceStage {
    HangarDefence() : DefenceStage(16) {}
};

}  // namespace torvane
