#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// The cars car_N and helicopters helico_N that a level's script brings in.
class Vehicles : MissionPart {
public:
    using MissionPart::MissionPart;

    /// Every running frame, after the persons: the cars, then the helicopters.
    void update();

    /// A car of type 1 to 3 drives from pCar_`from` to pCar_`to` and lets its soldiers out.
    void carSpawn(int from, int to, int type, int soldiers, bool ally = false);
    /// A helicopter takes off from pH_`marker`. Its wreck will burn at that depth and level y.
    void helicoSpawn(int marker, int crashDepth, double crashPosiY);

    /// A bullet has struck helico_`number`. False if it was already going down, which counts as no hit.
    bool hitHelicopter(int number, double power);
};

}  // namespace torvane
