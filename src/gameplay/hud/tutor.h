#pragma once

#include "gameplay/mission_part.h"
#include "shell/mission/lessons.h"

namespace torvane {

/// Opens each tutorial the first time that it is of use, after a moment of undisturbed play. The clips in
/// src/story take it from there.
class Tutor : MissionPart {
public:
    using MissionPart::MissionPart;

    void update();

private:
    bool covered() const;
    bool isOfUse(Lesson lesson) const;
    void open(Lesson lesson);
};

}  // namespace torvane
