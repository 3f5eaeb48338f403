/*
 * Steps the looping scenery of a level: fire with smoke, flags and ripples. Each piece keeps a
 * fractional frame of its own, advances it by the slow-motion factor and shows the rounded frame,
 * so slow motion loses no movement to rounding.
 */
#include "gameplay/effects/ambience.h"

#include <cmath>
#include <utility>

#include "shell/mission/field_list.h"
#include "stage/random.h"

namespace torvane {
namespace {

constexpr double flameFrames = 50;
constexpr int flameDrawings = 6;
/// The smoke column repeats itself at this distance, and is pulled back when it has risen to `smokeTop`.
constexpr double smokePeriod = 422;
constexpr double smokeTop = -1237;

constexpr int flyingFrame = 2;
constexpr double flagFrames = 7;
/// The wind in which a flag stands out level.
constexpr double fullWind = 200;

constexpr double rippleFrames = 100;

}  // namespace

void Fire::onCreated() {
    flameStade = random().between(1, flameFrames);
}

void Fire::burn(double slowmotion) {
    flicker(slowmotion);
    raiseSmoke(slowmotion);
}

void Fire::flicker(double slowmotion) {
    flameStade += flameSpeed * slowmotion;
    if (flameStade > flameFrames) flameStade -= flameFrames;
    const int half = flameStade <= flameFrames / 2 ? 1 : 2;
    // The drawing changes once in each half of the cycle, in turn from 1 to 6 and back to 1. Both
    // fields start at 0, so the first call already chooses drawing 1.
    if (std::exchange(flameBoxxStade, half) != half) flameBoxxFrame = flameBoxxFrame % flameDrawings + 1;
    child("flame").gotoAndStop(roundHalfUp(flameStade));
    child("flame.boxx").gotoAndStop(flameBoxxFrame);
}

void Fire::raiseSmoke(double slowmotion) {
    Clip& column = child("smoke.boxx");
    column.moveBy({0, smokeSpeed * slowmotion});
    if (column.y() < smokeTop) column.moveBy({0, smokePeriod});
    // Goes from 0 just after the column is pulled back, at -815, to 1 at -1237, and so spreads the
    // clip's frames over one period.
    const double risen = 1 - (column.y() - smokeTop) / smokePeriod;
    column.gotoAndStop(1 + roundHalfUp(risen * (column.totalFrames() - 1)));
}

void Fire::expose(Fields& fields) {
    Clip::expose(fields);
    EXPOSE_FIELDS(fields, flameStade, flameSpeed, flameBoxxFrame, flameBoxxStade, smokeSpeed);
}

void WindFlag::flutter(double wind, double slowmotion) {
    if (currentFrame() != flyingFrame) return;
    // Hoisting must happen once, because a negative wind mirrors the flag and a second call would
    // mirror it back.
    if (!framee) hoist(wind);
    *framee += std::abs(wind) * 0.003 * slowmotion;
    if (*framee > flagFrames) framee = 1;
    child("boxx").gotoAndStop(roundHalfUp(*framee));
}

void WindFlag::hoist(double wind) {
    framee = random().between(1, flagFrames);
    if (wind < 0) setScaleX(-scaleX());
    // No wind leaves the cloth at 90 degrees, a wind of 100 at 45.
    child("boxx").setRotation(90 - std::abs(wind) * 90 / fullWind);
}

void WindFlag::expose(Fields& fields) {
    Clip::expose(fields);
    EXPOSE_FIELDS(fields, framee);
}

void Ripple::spread(double slowmotion) {
    framee += slowmotion;
    if (framee > rippleFrames) framee -= rippleFrames;
    gotoAndStop(roundHalfUp(framee));
}

void Ripple::expose(Fields& fields) {
    Clip::expose(fields);
    EXPOSE_FIELDS(fields, framee);
}

}  // namespace torvane
