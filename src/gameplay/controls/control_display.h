#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// Shows the state of the controls on their art. It decides nothing.
class ControlDisplay : MissionPart {
public:
    using MissionPart::MissionPart;

    void update();

private:
    void showZoomSlider();
    void showReloadButton();
    void showGauges();
    void showGauge(const Gauge& gauge, Clip& wheel, Text title, Text unit);
    /// A reading with its unit, which never wraps onto a line of its own.
    std::string withUnit(int value, Text unit);
    void showInfoBubble();
    void fillBubble(Clip& panel, int frame, Text title, const std::string& text);
};

}  // namespace torvane
