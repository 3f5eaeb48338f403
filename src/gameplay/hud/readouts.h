#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// Shows the heat of slow motion, the life left, the magazine and the blood on the glass. It decides nothing.
class Readouts : MissionPart {
public:
    using MissionPart::MissionPart;

    void update();
    void splashBlood();

private:
    void showHeat();
    void showEnergy();
    void showMagazine();
    void settleBlood();
};

}  // namespace torvane
