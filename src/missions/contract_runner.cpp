/*
 * Races a man against a train on one clock that slows down with the world. The man enters at 60
 * and the train sets out at 480, going from Waiting to Running and, if it reaches him alive, to
 * Crashed. The stages run before the rules, so the train already moves in the frame in which it
 * appears.
 */
#include "missions/contracts.h"

#include "stage/fields.h"

namespace torvane {
namespace {

constexpr Point tunnelMouth{-20, 301};
constexpr Sfx trainComes{268};
constexpr Sfx trainStrikes{270};

}  // namespace

void RunnerContract::lvlStart() {
    enterStage(1);
    train().setPosition(tunnelMouth);
    train().setVisible(false);
}

void RunnerContract::runStages() {
    // The step may be a fraction, so the beats below rely on at() to round the clock and fire
    // once.
    countUp(slowmotion());
    if (at(60)) {
        runner().enter({.posi = 1, .weapon = Arms::None, .run = true, .body = 2});
        startObjective(1);
    }
    if (at(480)) {
        trainOn_ = Train::Running;
        train().setVisible(true);
        root().sfxGo(trainComes);
    }
}

void RunnerContract::applyRules() {
    if (trainOn_ == Train::Waiting) return;
    if (trainOn_ == Train::Crashed) {
        // Loses 2 percent a frame at full pace: 9, 8.82, 8.64 and so on. The shake is held at 5 or
        // more until the speed has dropped to 1, after about 109 such frames.
        trainSpeed_ *= 1 - 0.02 * slowmotion();
        if (trainSpeed_ > 1) state().view.shake = std::max(state().view.shake, 5.0);
    }
    train().moveBy({trainSpeed_ * slowmotion(), 0});
    // Tested after the move, and only while Running, so the crash happens once. A dead man is
    // passed over.
    if (trainOn_ == Train::Running && runner().alive() && train().x() >= runner().x()) crash();
}

void RunnerContract::crash() {
    trainOn_ = Train::Crashed;
    root().sfxGo(trainStrikes);
    train().gotoAndPlay(2);
    mission().effects.explosionGo(runner().position(), 3.5 * runner().scaleY());
    runner().energy = 0;
    state().view.shake = 40;
}

bool RunnerContract::won() const {
    // Killing him is not enough: the win waits until the train has left the scene on the right.
    return trainOn_ == Train::Running && train().x() > levelSize.x && runner().killed();
}

void RunnerContract::giveHint() {
    const bool inReach = runner().alive() && runner().x() > 50 && runner().x() <= 1440;
    const GaugeState& gauges = state().gauges;
    if (inReach) hint(runner());
    // The wind can be set before he is in reach, so it is hinted at any time, the distance only
    // while he can be shot.
    if (!gauges.wind.correct() || (inReach && !gauges.distance.correct())) {
        hintGauges(runner(), 2);
        slowForHint(0.1);
    }
}

void RunnerContract::expose(Fields& fields) {
    LevelScript::expose(fields);
    fields.add("aa.trainOn", trainOn_);
    fields.add("aa.trainSpeed", trainSpeed_);
}

}  // namespace torvane
