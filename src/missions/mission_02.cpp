/*
 * Counts the whole bottles afresh each frame and lets that count drive the stages: the first one
 * broken leads to the banter, the last one to the finale. The count comes first in runStages, so
 * the tests after it see this frame's bottles. isDecisive and decisiveTarget rely on the bottle
 * that the same count has named.
 */
#include "missions/mission_02.h"

namespace torvane {
namespace {

enum Stade { LeadIn, FirstBottle, Banter, Finale };

constexpr int bottles = 8;
constexpr int winTime = 62;

}  // namespace

void Mission2::lvlStart() {
    enterStage(LeadIn, 10);
}

void Mission2::runStages() {
    countBottles();
    if (aa.stade == LeadIn && countDown()) {
        enterStage(FirstBottle);
        startObjective(1);
    }
    if (aa.stade == FirstBottle && beersTot_ < bottles) enterStage(Banter);
    if (aa.stade == Banter) playLesson();
    if (aa.stade == Finale) playFinale();
}

/// Also points the arrow at the next bottle while none is in view.
void Mission2::countBottles() {
    beersTot_ = 0;
    bool anyInView = false;
    for (int number = 1; number <= bottles; ++number) {
        const Clip& bottle = child(numbered("beer", number));
        if (bottle.currentFrame() != 1) continue;
        ++beersTot_;
        // The loop goes upwards, so the highest number stays: with 3 and 5 whole, beersTot_ is 2
        // and this names 5. With none whole it keeps the last name.
        nextBeer_ = bottle.name();
        anyInView = anyInView || mission().hud.onScreen(nextBeer_);
    }
    if (beersTot_ > 0) mission().hud.targetGo(anyInView ? "" : nextBeer_);
}

void Mission2::playLesson() {
    countUp();
    playBeats({{.at = 30, .line = 55},
               {.at = 70, .line = 56},
               {.at = 160, .line = 57},
               {.at = 280, .line = 58},
               {.at = 325, .line = 59},
               {.at = 410, .line = 60},
               {.at = 450, .line = 61},
               {.at = 560, .line = Beat::hush}});
    if (beersTot_ > 0) return;
    enterStage(Finale);
    takeCamera();
    playBeat({.sound = 202});
}

void Mission2::playFinale() {
    // The finale's clock stands still until slow motion is over.
    if (slowmotion() != 1) return;
    countUp();
    playBeats({{.at = 30, .line = 62}, {.at = 45, .camera = 1, .zoom = 2}, {.at = 65, .line = 63}});
    if (at(45)) {
        child("truck").setVisible(true);
        child("truck").play();
        child("truck.boxx").play();
    }
    if (at(winTime)) root().music = Music::Win;
}

bool Mission2::won() const {
    return aa.stade == Finale && aa.timer >= winTime;
}

bool Mission2::isDecisive(const Shot& shot) {
    return beersTot_ == 1 && child(nextBeer_).hitTest(shot.sight);
}

std::optional<Point> Mission2::decisiveTarget() const {
    return child(nextBeer_).position();
}

}  // namespace torvane
