/*
 * Passes a single light round a ring of markers, dimming the old one first.
 */
#include "story/marker_sequencer.h"

namespace torvane {
namespace {

enum MarkerLook { Dim = 1, Lit = 3 };
constexpr int framesBetweenSteps = 5;

}  // namespace

void MarkerSequencer::onCreated() {
    attach("step", [this] { step(); });
}

void MarkerSequencer::step() {
    // Five calls count 5 down to 0, and the sixth moves the light.
    if (timer_-- > 0) return;
    timer_ = framesBetweenSteps;
    parent()->child(numbered("mc", lit_)).gotoAndStop(Dim);
    // 9 wraps to 1, so the first step lights mc_1.
    lit_ = lit_ % markerCount + 1;
    parent()->child(numbered("mc", lit_)).gotoAndStop(Lit);
}

}  // namespace torvane
