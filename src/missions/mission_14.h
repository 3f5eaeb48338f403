#pragma once

#include <array>

#include "missions/level_script.h"
#include "missions/wave_spawner.h"

namespace torvane {

/// Special Delivery: Pike brings Odile to the quarry. He must live through three waves, and be wounded when
/// he runs.
class Mission14 final : public LevelScript {
public:
    Mission14();

private:
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;
    bool failed() const override;
    bool isDecisive(const Shot& shot) override;
    void giveHint() override;
    void expose(Fields& fields) override;

    void runArrival();
    void unloadTruck();
    void startFlight();
    void runFlight();
    void stopPike();
    void driveTruck();
    void steer(Person& enemy);
    void holdFiringSpot(Person& enemy);

    Person& pike() const { return person(1); }

    WaveSpawner waves_;
    bool truckOn = false;
    double truckFramee = 2;
    double truckSpeed = 3;
    /// For each firing spot, the frames until the guard who holds it has Pike in his sights.
    std::array<double, 3> spawnSpotTimer{};
};

}  // namespace torvane
