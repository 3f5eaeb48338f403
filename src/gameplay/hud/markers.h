#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// The marks and arrows that follow something in the level.
class Markers : MissionPart {
public:
    using MissionPart::MissionPart;

    void update();

private:
    void markHint();
    void pointAtAlly();
    void pointAtAlerted();
    void pointTheWay();
};

}  // namespace torvane
