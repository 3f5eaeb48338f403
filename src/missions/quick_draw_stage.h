#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Stages 107 to 109: a rival rises from his hiding place and, unless he is hit first, fires one fatal shot.
class QuickDrawStage final : public LevelScript {
public:
    void expose(Fields& fields) override;

private:
    enum Stade { Unannounced = 1, InCover, Risen, Fired };

    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override { return aa.actHited[rival] == ActorHit::Handled; }

    void fire();
    void fall();
    void driftSmoke(Clip& smoke) const;

    static constexpr int rival = 1;

    int getUpTime = 0;
    int shootTime = 0;
};

}  // namespace torvane
