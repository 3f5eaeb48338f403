#pragma once

#include "missions/level_script.h"

namespace torvane {

class Helicopter;

/// The Quiet Road: three cars of soldiers, one after another, and then a helicopter.
class Mission5 final : public LevelScript {
    void lvlStart() override;
    void runStages() override;
    bool won() const override;
    bool isDecisive(const Shot& shot) override;
    void giveHint() override;

    void bringCar(int stade, int from, int to, int type, int aboard);
    void runFirstCar();
    void showCar(int number);
    void runHelicopter();

    void follow(const Clip& vehicle, double zoom);
    void handBack();
    bool clearedFrom(double time) const;
    Helicopter& helicopter() const;
};

}  // namespace torvane
