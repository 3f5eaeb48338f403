/*
 * Goes through a timed tour of three camera views and then hands over control for the hunt. Each
 * stage sets the length of the next as it enters it, so the views last 70, 100 and 100 frames.
 */
#include "missions/mission_03.h"

namespace torvane {
namespace {

enum Stade { Arrival, LeadIn, FirstView, SecondView, ThirdView, Hunt };

/// From here on the third guard is in the clear.
constexpr double clearOfCover = 947;

}  // namespace

void Mission3::runStages() {
    if (aa.stade == Arrival) {
        countUp();
        if (aa.timer >= 15) enterStage(LeadIn, 15);
    }
    if (aa.stade == LeadIn) takeCamera();
    if (aa.stade == LeadIn && countDown()) {
        enterStage(FirstView, 70);
        playBeat({.line = 1, .camera = 3, .zoom = 2.5});
    }
    if (aa.stade == FirstView && countDown()) {
        enterStage(SecondView, 100);
        playBeat({.line = 2, .camera = 2, .zoom = 1.5});
    }
    if (aa.stade == SecondView && countDown()) {
        enterStage(ThirdView, 100);
        playBeat({.line = 3, .camera = 1, .zoom = 2.5});
    }
    // The timer runs down here, so this widens the view for the last 20 of the 100 frames.
    if (aa.stade == ThirdView && aa.timer <= 20) playBeat({.zoom = 1});
    if (aa.stade == ThirdView && countDown()) {
        enterStage(Hunt);
        giveControl();
        hush();
        startObjective(1);
    }
}

void Mission3::applyRules() {
    Person& worker = person(2);
    // Written anew each frame, so the pose ends as soon as the worker is alerted or leaves
    // waypoint 4.
    worker.animForce = !worker.alerted && worker.posiOn == 4 ? Anim::Busy : Anim::None;
}

void Mission3::giveHint() {
    if (person(1).alive()) hint(person(1));
    if (person(2).alive()) hint(person(2));
    if (person(3).alive())
        hint(person(3), person(3).x() >= clearOfCover ? HintAction::ShootPerson : HintAction::Wait);
}

}  // namespace torvane
