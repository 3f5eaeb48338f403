#include "missions/stepped_actor.h"

#include "stage/numbers.h"

namespace torvane {

void SteppedActor::advance(double frames) {
    actAnim += frames;
    actHittAnim += frames;
    // The outer clip carries what is not to be hit, such as his shadow.
    clip->gotoAndStop(roundHalfUp(actAnim));
    clip->child("hitt").gotoAndStop(roundHalfUp(actAnim));
    body().gotoAndStop(roundHalfUp(actHittAnim));
}

void SteppedActor::startNextLeg() {
    ++actBoxx;
    actHittAnim = 1;
}

}  // namespace torvane
