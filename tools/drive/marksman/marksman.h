#pragma once

#include "drive/marksman/finger.h"
#include "drive/marksman/plan.h"
#include "drive/marksman/tracker.h"
#include "stage/clip_ref.h"

namespace torvane {

/// Plays the running mission by a plan. He reads whatever he likes, but acts only through his fingers, one
/// tick at a time, and takes a moment over each new target.
class Marksman {
public:
    static constexpr int patience = 20 * 60 * ticksPerSecond;

    /// Throws unless a mission is running.
    Marksman(Driver& driver, Plan plan);

    /// Plays until the mission ends, or for `mostTicks`; then he takes his hands off the screen.
    Result play(int mostTicks = patience);
    /// Moves his fingers and runs one tick. A stage that counts kills is won by its first star.
    Result tick();
    int ticks() const { return ticks_; }

private:
    const MissionState& state() const { return root_.mission; }

    Result result() const;
    void act();
    void letGo();
    Order decide();
    Order attendLesson(const Order& order);

    void steer(Point goal, Point pace);
    void dragAim(Point to);
    bool doChore(const Order& order);
    bool setGauge(const Gauge& gauge, const Rect& zone, double unitsPerPixel);
    bool setZoom();
    bool gunReady() const;
    void workTrigger(const Order& order);
    void fireAssault(const Order& order);

    Driver& driver_;
    const GameRoot& root_;
    ClipRef<Mission> mission_;
    Plan plan_;
    Tracker tracker_;
    Finger pointer_{driver_, 0};  ///< Fires an assault weapon.
    Finger thumb_{driver_, 1};    ///< Works the buttons, the slider, the gauges and the trigger.
    Finger aimer_{driver_, 2};
    double zoomWanted_;
    int lesson_ = 0;
    int ticks_ = 0;
};

}  // namespace torvane
