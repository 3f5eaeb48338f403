/*
 * Holds the operations on a single slot: filling it, startling or turning its person, locating his
 * head and exposing his fields. Filling a slot only marks it, and Persons::update() does the real
 * initialising on its next pass.
 */
#include "gameplay/persons/person.h"

#include "shell/mission/field_list.h"

namespace torvane {

void Person::enter(const PersonPresets& presets) {
    // Copies the presets alone. The PersonLife part keeps its old values until that pass resets
    // it.
    static_cast<PersonPresets&>(*this) = presets;
    reenter(presets.posi);
}

void Person::reenter(int waypoint) {
    posi = waypoint;
    resett = true;
    setPresent(true);
}

void Person::alert() {
    if (alerted) return;
    alerted = true;
    // A wait of 100 drops to 40, and an unset one stays unset. The early return above keeps
    // repeated alarms from cutting it again.
    if (posiTimer) *posiTimer *= 0.4;
}

void Person::face(int direction) {
    side = direction;
    // Built from scaleY, which carries no sign, so turning keeps his size: left at size 0.8 gives
    // -0.8.
    setScaleX(direction * scaleY());
}

Point Person::headPoint() const {
    const Clip* clip = animation();
    // Maps the head from the clip to the person and then to the level. Without a clip it falls
    // back on the point at his feet.
    return clip ? matrix().map(clip->matrix().map(clip->child("head").position())) : position();
}

void Person::expose(Fields& fields) {
    Clip::expose(fields);
    EXPOSE_FIELDS(fields, nb, resett, attackShots_st, cooling_st);
    EXPOSE_FIELDS(fields, posi, posiTimer, weapon, ally, alerted, run, canAttack, canCrouch, hat, body, side,
                  gageHandicapY);
    EXPOSE_FIELDS(fields, energy, dead, deadTimer, headState, lighted);
    EXPOSE_FIELDS(fields, posiLast, posiHide, posiOn, posiOnTimer, moving, movingAnimTimer, speedWalk,
                  speedRun, speedMove, speed, willSlide, jumpWallTimer, checkDepthGo, scaleDistStart,
                  scaleDist, falling, fallingLimit);
    EXPOSE_FIELDS(fields, attackTimer, attackShots, cooling, attackAim, attackAdjust, allyCrouchTimer,
                  willCrouch, aimSide);
    EXPOSE_FIELDS(fields, animForce, animForceDeath, animNb, animNbB, animFrame, animStopped);
    fields.add({"front", [this] { return front ? 1.0 : 2.0; }});
    // A leg may lead to a larger or a smaller marker, so the ends are sorted here.
    fields.add({"scaleMin", [this] { return std::min(scaleFrom, scaleTo); }});
    fields.add({"scaleMax", [this] { return std::max(scaleFrom, scaleTo); }});
}

}  // namespace torvane
