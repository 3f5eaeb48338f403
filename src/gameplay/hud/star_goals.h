#pragma once

#include <string>

#include "gameplay/mission_part.h"

namespace torvane {

/// The stars that a special stage has earned so far, by kills or by the time left, and its clock.
class StarGoals : MissionPart {
public:
    using MissionPart::MissionPart;

    void update();
    /// 0 to 3.
    int stars() const { return hudPiece("stars").currentFrame() - 1; }

private:
    void countKills();
    void runClock();
    void show(int stars, const std::string& progress);
};

}  // namespace torvane
