#pragma once

#include "gameplay/mission_part.h"
#include "gameplay/touch_zones.h"

namespace torvane {

/// Shares the fingers out among the aim and the buttons. Of touches that arrive together, the control
/// that is asked first wins.
class Controls : MissionPart {
public:
    using MissionPart::MissionPart;

    void lockStrayTouches();
    void readAssistanceButton();
    void dragAim();
    void readZoomSlider();
    void readReloadButton();
    void readNightVisionButton();
    void holdSlowMotion();
    /// Whether the trigger goes off in this frame: the sniper's on release, the rifleman's while held.
    bool triggerPulled();

private:
    ControlState& controls() const { return state().controls; }

    bool claim(Control control);
    bool released(Control control, const Rect& zone, int& holder);
    bool mayAim(int finger) const;
    int fingerOnTrigger();
    bool pressFires() const;
    bool triggerReleased();
    void heatSlowMotion();
};

}  // namespace torvane
