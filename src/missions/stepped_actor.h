#pragma once

#include "stage/clip_ref.h"

namespace torvane {

/// An actor whose timelines a script steps, so that he slows down with the world. His `hitt` is his route,
/// and holds one body animation `boxx_K` for each leg of it.
struct SteppedActor {
    ClipRef<> clip;
    double actAnim = 1;      ///< The frame of the route.
    int actBoxx = 1;         ///< The leg.
    double actHittAnim = 1;  ///< The frame of that leg's animation; cues rewrite it to loop and to jump.

    void advance(double frames);
    void startNextLeg();

    Clip& body() const { return clip->child("hitt").child(numbered("boxx", actBoxx)); }
    bool between(int first, int last) const { return actAnim >= first && actAnim <= last; }
};

}  // namespace torvane
