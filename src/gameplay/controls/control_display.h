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
    void showGauge(const Gauge& gauge, Clip& wheel, Text title, std::string_view unit);
    void showInfoBubble();
    void fillBubble(Clip& panel, int frame, Text title, const std::string& text);
};

}  // namespace torvane
