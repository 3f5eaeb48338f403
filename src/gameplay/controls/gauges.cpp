/*
 * Turns finger drags into wind and distance settings, and picks what the info bubble reads. In
 * update, drag adds the finger's movement to a gauge, then settle clamps and rounds both, dragged
 * or not. Separately, pickBubbleSubject leaves its choice in the gauge state, where bubblePoint
 * looks it up. Both gauges share one remembered finger position, gageLastMouseX.
 */
#include "gameplay/controls/gauges.h"

#include <algorithm>

#include "gameplay/mission.h"

namespace torvane {
namespace {

constexpr double gaugeLimit = 200;
constexpr double wheelFrames = 20;
/// How near the middle of the screen, across and down, the bubble looks.
constexpr double bubbleReach = 50;
constexpr double bubbleHeightOnPerson = 82.22;

// The exact gage is kept beside its rounded copy, so drags smaller than a step still add up. With
// a step of 5, a gage of 13 gives a gageRound of 15.
void settle(Gauge& gauge, double least) {
    gauge.gage = std::clamp(gauge.gage, least, gaugeLimit);
    gauge.gageRound = roundHalfUp(gauge.gage / gauge.step) * gauge.step;
    gauge.gageHandicapRound = roundHalfUp(gauge.gageHandicap / gauge.step) * gauge.step;
}

}  // namespace

void Gauges::update() {
    GaugeState& gauges = state().gauges;
    const bool windDragged = drag(gauges.wind, mission().zones().wind(), 1);
    // Called before the results are tested, since a short-circuit would skip this gauge while the
    // wind is dragged.
    const bool distanceDragged = drag(gauges.distance, mission().zones().distance(), 0.25);
    if (!windDragged && !distanceDragged) gauges.gageLastMouseX = 0;
    settle(gauges.wind, -gaugeLimit);
    settle(gauges.distance, 0);
}

bool Gauges::drag(Gauge& gauge, const Rect& zone, double unitsPerPixel) {
    if (gauge.draggingGage != 0 && !root().mTouch[gauge.draggingGage].down()) gauge.draggingGage = 0;
    if (!state().view.zoomOn || !state().gauges.inPlay() || !state().run.playerInControl()) return false;

    std::optional<double> fingerX;
    for (int finger = 1; finger <= Touches::last; ++finger) {
        const Touch& touch = root().mTouch[finger];
        if (!touch.down() || finger == state().controls.draggingActivated) continue;
        if (mission().zones().gaugeCorner().contains(touch.posi)) gauge.draggingGage = finger;
        if (zone.contains(touch.posi)) fingerX = touch.posi.x;
    }
    if (!fingerX) return false;

    const double lastX = std::exchange(state().gauges.gageLastMouseX, *fingerX);
    // A remembered 0 means that the drag has just begun, so nothing moves yet. From 300 to 308 the
    // wind gains 8, the distance 2.
    const double moved = lastX == 0 ? 0 : *fingerX - lastX;
    gauge.gage += moved * unitsPerPixel;
    // Wraps into 0 to 20, excluding 20, in both directions: 18 moved by 5 gives 3, and 2 moved by
    // -5 gives 17.
    gauge.gageFrame += moved - wheelFrames * std::floor((gauge.gageFrame + moved) / wheelFrames);
    // gageRound still dates from the previous settle, so the click comes a frame after the step
    // changes.
    if (std::exchange(gauge.gageClickStade, gauge.gageRound) != gauge.gageRound) {
        state().view.shake = 5;
        root().sfxGo(Sfx::DialClick);
    }
    return true;
}

void Gauges::pickBubbleSubject() {
    GaugeState& gauges = state().gauges;
    gauges.gageCercleTypee = BubbleSubject::Nothing;
    gauges.gageCercleNb = 0;
    if (!state().run.playerInControl()) return;

    const std::pair<BubbleSubject, int> families[] = {
        {BubbleSubject::Flag, gauges.wind.inPlay() ? state().scenery.flagMax : 0},
        {BubbleSubject::Person, gauges.distance.inPlay() ? state().people.enemiesMax : 0},
        {BubbleSubject::Info, state().scenery.infoMax},
    };
    // Starts beyond the corner of the search square, about 70.7 from the middle, so the first
    // candidate in reach passes. A tie keeps the earlier one.
    double nearest = 2 * bubbleReach;
    for (const auto& [subject, count] : families) {
        for (int number = 1; number <= count; ++number) {
            if (!showing(subject, number)) continue;
            const Point off = mission().camera.toScreen(pointOf(subject, number)) - screenCentre;
            if (std::max(std::abs(off.x), std::abs(off.y)) > bubbleReach || distance(off, {}) >= nearest)
                continue;
            nearest = distance(off, {});
            gauges.gageCercleTypee = subject;
            gauges.gageCercleNb = number;
            if (subject == BubbleSubject::Person)
                gauges.distance.gageHandicap = *level().person(number).gageHandicapY;
        }
    }
}

Point Gauges::bubblePoint() const {
    return pointOf(state().gauges.gageCercleTypee, state().gauges.gageCercleNb);
}

Point Gauges::pointOf(BubbleSubject subject, int number) const {
    if (subject == BubbleSubject::Person) {
        const Person& person = level().person(number);
        return person.position() - Point{0, bubbleHeightOnPerson * person.scaleY()};
    }
    const Clip& clip = marker(subject, number);
    // A flag is read on its cloth, which the wind turns about the top of its mast.
    const Clip* cloth = subject == BubbleSubject::Flag ? clip.find("boxx.cloth") : nullptr;
    return cloth ? level().fromStage(cloth->toStage({})) : clip.position();
}

bool Gauges::showing(BubbleSubject subject, int number) const {
    if (subject != BubbleSubject::Person) return marker(subject, number).currentFrame() == 2;
    return level().person(number).active() && !level().person(number).resett;
}

// Whatever is not a flag is looked up as an info marker, so persons must be handled before this.
Clip& Gauges::marker(BubbleSubject subject, int number) const {
    return level().child(numbered(subject == BubbleSubject::Flag ? "flag" : "info", number));
}

}  // namespace torvane
