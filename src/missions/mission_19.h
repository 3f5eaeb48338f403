#pragma once

#include "missions/assault_level.h"
#include "missions/pursuers.h"
#include "missions/road_ride.h"

namespace torvane {

/// Moving House: four boarders climb into the wrecked truck, and then a car attacks it in four waves.
class Mission19 final : public AssaultLevel {
public:
    Mission19() : AssaultLevel({.budget = 4, .longestWait = 45, .frontLine = 7, .hesitate = false}) {}

    const Pursuers& pursuers() const { return pursuers_; }
    void expose(Fields& fields) override;

private:
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;

    RoadRide ride_{*this};
    Pursuers pursuers_{*this};
};

}  // namespace torvane
