#pragma once

#include "missions/barricade_level.h"

namespace torvane {

/// Catch of the Day: two dockers in the fish market. They die as soon as a guard passes cam_1.
class Mission4 final : public BarricadeLevel {
public:
    Mission4() : BarricadeLevel(PersonLook::Docker, 27, 3, 6) {}

private:
    void runOpening() override;
    void steer(Person& enemy) override;
    bool isDecisive(const Shot& shot) override {
        return waves().allSent() && shot.head >= firstEnemy && atLastEnemy(shot);
    }
};

}  // namespace torvane
