#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Three Captains: each must die on the one spot of his beat where the crowd will not find a body.
class Mission11 final : public LevelScript {
public:
    void expose(Fields& fields) override;

private:
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;
    bool failed() const override;
    bool isDecisive(const Shot& shot) override { return atLastOf(shot, 1, 3); }
    PersonLook lookOf(const Person& person) const override;
    void giveHint() override;

    void bringPeople();
    void runBystander(int number);
    void writeRoutes();
    /// Has a captain walk to and fro along the waypoints from `first` to `last`.
    void patrol(const Person& captain, int first, int last);
    void hideBodies();
    void drop(Person& captain, int behindWaypoint);
    bool crowdHasSeen() const;
    void soundPanic();

    bool panicSfx = true;  ///< The screams are still to come.
    double panicSfxTimer = 0;
    bool splashed = false;
    double splashedTimer = 10;
};

}  // namespace torvane
