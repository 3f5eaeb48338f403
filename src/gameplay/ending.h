#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// Keeps the time of play, plays out a win or a failure and hands the result over.
class Ending : MissionPart {
public:
    using MissionPart::MissionPart;

    void countPlayTime();
    /// May leave the mission.
    void update();
    /// Writes the objectives, accuracy and time that the results screen shows.
    void recordResult();

private:
    void playWin();
    void playFailure();
    void handOverWin();
};

}  // namespace torvane
