/*
 * Sorts persons into looks by hat and body, and lists each class's script fields after its base's.
 */
#include "gameplay/level.h"

#include "shell/mission/field_list.h"

namespace torvane {

// A hat outranks a body: hat 3 with body 1 gives Banker, not Captain. Any other number falls
// through.
PersonLook Level::lookOf(const Person& person) const {
    if (person.hat == 1) return PersonLook::Pike;
    if (person.hat == 2) return PersonLook::Racer;
    if (person.hat == 3) return PersonLook::Banker;
    if (person.body == 1) return PersonLook::Captain;
    if (person.body == 2) return PersonLook::Stroller;
    return PersonLook::Guard;
}

void Level::expose(Fields& fields) {
    GameClip::expose(fields);
    EXPOSE_FIELDS(fields, aa.win, aa.stade, aa.timer, aa.actHited);
}

void InfoMarker::onCreated() {
    ensureFrames(2);
    gotoAndStop(2);
}

void InfoMarker::expose(Fields& fields) {
    Clip::expose(fields);
    EXPOSE_FIELDS(fields, titlee, desc);
}

}  // namespace torvane
