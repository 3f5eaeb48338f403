/*
 * Cuts the longest wait from 40 to 15 once three stars are reached, except on the front line. The
 * base asks for it in every frame, so waits already running are shortened too.
 */
#include "missions/defence_stage.h"

namespace torvane {
namespace {

constexpr int allStars = 3;
constexpr double hurriedWait = 15;

}  // namespace

void DefenceStage::runStages() {
    countUp();
    if (at(10)) startObjective(1);
}

double DefenceStage::longestWait(const Person& enemy) const {
    const bool hurried = mission().hud.starsReached() >= allStars && !onFrontLine(enemy);
    return hurried ? hurriedWait : AssaultLevel::longestWait(enemy);
}

}  // namespace torvane
