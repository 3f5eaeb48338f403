#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// The marks and arrows that follow something in the level.
class Markers : MissionPart {
public:
    using MissionPart::MissionPart;

    void update();
    /// Puts the marks on what they follow again once the camera has moved in the frame, so that each frame
    /// shows them where it shows the scene.
    void followView();

private:
    void markHint();
    bool personMarked() const;
    void placeHint();
    void placeAlert();
    void pointAtAlly();
    void pointAtAlerted();
    void pointTheWay();
};

}  // namespace torvane
