#pragma once

#include <array>

#include "missions/level_script.h"
#include "missions/stepped_actor.h"

namespace torvane {

/// Finders Keepers: Bram chases the thief into a dye yard and comes off worst. The player has one shot to
/// take, and then Odile makes off with the drive. The acting and its cues are in lvl_1_cast.svg.
class Mission1 final : public LevelScript {
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool failed() const override;
    bool isDecisive(const Shot& shot) override;
    bool onCue(const Cue& cue, Clip& source) override;

    void playChase();
    void followChase();
    void handOverRifle();
    void playAftermath();

    void grantBulletCameraHit();
    void killThief();
    void woundBram();
    void strikeBram();
    void moveLips();

    SteppedActor& cast(int number) { return cast_.at(number - 1); }

    std::array<SteppedActor, 2> cast_;
    bool forceHit_ = false;  ///< A bullet camera is running, and will count as a hit on the thief.
    int line_ = 0;           ///< The last line spoken, and for how many frames.
    int lineAge_ = 0;
};

}  // namespace torvane
