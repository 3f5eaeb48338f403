#pragma once

#include <string>

#include "gameplay/mission_part.h"

namespace torvane {

/// The objectives in the top left corner. A new one stands in the middle of the screen before it joins them.
class ObjectiveList : MissionPart {
public:
    using MissionPart::MissionPart;

    void update();
    void announce();

private:
    std::string textOf(int number) const;
    void showLine(Clip& line, int number);
    void placeLine(Clip& line, int number, bool announced);
};

}  // namespace torvane
