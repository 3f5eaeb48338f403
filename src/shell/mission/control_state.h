#pragma once

#include "stage/numbers.h"

namespace torvane {

class Fields;

/// The control that owns the touches on the right of the screen.
enum class Control { Locked = -1, None, Assistance, Reload, Trigger, Zoom, NightVision };

/// Which finger does what. Fingers are touch slots, counted from 1; 0 is none.
struct ControlState {
    Control activatedButton = Control::None;
    int activatedButtonTimer = 0;
    int draggingActivated = 0;
    int mirelButton = 0;
    int zoomButton = 0;
    int reloadFromPressed = 1;
    int nightvisionPressed = 1;  ///< Starts as a press, which switches a night mission's goggles off.
    int mTouchFor_shooting = 0;

    bool zoomDragOn = false;
    bool fromPressed = false;  ///< The trigger is armed, and fires on release.
    int pressedTimer = 0;
    bool slowmotionPressed = false;
    double slowmotionCooling = 0;  ///< The heat of slow motion, 0 to 178.

    void expose(Fields& fields);
};

/// The wind or the distance, in screen units of drift: the level's value and the player's correction.
struct Gauge {
    int step;          ///< Shots take both to the nearest multiple of this.
    double shownUnit;  ///< Km/h or metres to one unit.

    double gage = 0;
    double gageHandicap = 0;  ///< 0 when the level has none.
    int gageRound = 0;
    int gageHandicapRound = 0;
    double gageFrame = 1;  ///< The turn of the drawn wheel, 0 to 20.
    int gageClickStade = 0;
    int draggingGage = 0;

    bool inPlay() const { return gageHandicap != 0; }
    /// How far a shot lands from the sight.
    int error() const { return gageHandicapRound - gageRound; }
    bool correct() const { return error() == 0; }
    int shownSetting() const { return roundHalfUp(gageRound * shownUnit); }
    int shownValue() const { return roundHalfUp(gageHandicapRound * shownUnit); }
};

/// What the scope's info bubble rests on.
enum class BubbleSubject { Nothing, Flag, Person, Info };

struct GaugeState {
    Gauge wind{.step = 20, .shownUnit = 0.25};
    Gauge distance{.step = 4, .shownUnit = 5};
    double gageLastMouseX = 1;
    BubbleSubject gageCercleTypee = BubbleSubject::Nothing;
    int gageCercleNb = 0;

    bool inPlay() const { return wind.inPlay() || distance.inPlay(); }

    void expose(Fields& fields);
};

}  // namespace torvane
