#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Third Man Down: three carts race through the gorge, and only the last rider is the target.
class Mission15 final : public LevelScript {
public:
    void expose(Fields& fields) override;
    bool onCue(const Cue& cue, Clip& source) override;

private:
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;
    bool failed() const override;
    bool isDecisive(const Shot& shot) override { return shot.head == 3; }
    PersonLook lookOf(const Person& person) const override;
    void giveHint() override;

    struct Racer {
        bool on = false;
        double frame = 1;  ///< How far along his track.
        double speed = 5.8;
        int bump = 0;  ///< The last hump that he has met.
        double bumpFrame = 90;
    };

    void roll(int number);
    void crash(Clip& cart);
    void seatRider(int number, const Clip& cart);

    NumberedArray<Racer, 3> racers;
    bool obGo = true;  ///< The racers are still to be placed.
    bool crashSmokeFollow = false;
    bool crashSmokeFade = false;
};

}  // namespace torvane
