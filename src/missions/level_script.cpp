/*
 * Runs the frame that the missions share: the story first, then the standing rules, the verdict on
 * what both have left behind, and last the hint. The rest is a toolbox for the derived levels. Its
 * clock works as a pair: countUp() notes the time before and after its step, and at() asks whether
 * a given time was crossed between them.
 */
#include "missions/level_script.h"

namespace torvane {

PersonLook civilianLook(int number) {
    constexpr std::array looks{PersonLook::Stroller, PersonLook::Shopper, PersonLook::Pensioner};
    // The remainder keeps the index within the three looks: 4 gives 1, the Shopper, and 3 starts
    // again with the Stroller.
    return looks.at(number % looks.size());
}

void LevelScript::prog() {
    // Without this, a frame that does not count would see the last step again, and at() would
    // repeat its beat.
    counted_ = false;
    runStages();
    // A stage may have taken the level off, and then nothing more may be judged or hinted.
    if (removed()) return;
    applyRules();
    judge();
    if (userVars().hintActivated == 0) return;
    state().hint.hintTarget.clear();
    giveHint();
}

void LevelScript::judge() {
    if (state().special.timed() && aa.win != Result::Running) return;
    aa.win = failed() ? Result::Failed : won() ? Result::Won : Result::Running;
}

void LevelScript::enterStage(int stade, double timer) {
    aa.stade = stade;
    aa.timer = timer;
    // Keeps the times of the old stage from firing in the new one before its clock has moved.
    counted_ = false;
}

void LevelScript::countUp(double step) {
    // Count once a frame: a second call would overwrite this, and at() would miss the times
    // crossed by the first.
    timerBefore_ = aa.timer;
    aa.timer += step;
    counted_ = true;
}

bool LevelScript::at(int time) const {
    // In steps of 0.33, going from 4.29 to 4.62 rounds to 4 and 5, so at(5) is true; the next step
    // starts at 5 already and is not. A step that jumps past the time still counts. With a clock
    // started at 0, at(0) does not come true.
    return counted_ && roundHalfUp(timerBefore_) < time && roundHalfUp(aa.timer) >= time;
}

void LevelScript::playBeats(std::initializer_list<Beat> beats) {
    for (const Beat& beat : beats) {
        if (at(beat.at)) playBeat(beat);
    }
}

void LevelScript::playBeat(const Beat& beat) {
    if (beat.line != 0) beat.line == Beat::hush ? hush() : say(beat.line);
    if (beat.camera != 0) state().view.camOn = beat.camera;
    if (beat.zoom != 0) state().view.camOnZoom = beat.zoom;
    if (beat.sound != 0) root().sfxGo(Sfx{beat.sound});
}

void LevelScript::startObjective(int number) {
    state().objectives.lvlPart = number;
    mission().hud.obGo();
}

bool LevelScript::allOf(int first, int last, const PersonTest& test) const {
    // Nobody fails the test, so an empty range passes.
    return !anyOf(first, last, std::not_fn(test));
}

bool LevelScript::anyOf(int first, int last, const PersonTest& test) const {
    for (int slot = first; slot <= last; ++slot) {
        if (test(person(slot))) return true;
    }
    return false;
}

void LevelScript::watchActors(int first, int last) {
    for (int number = first; number <= last; ++number) aa.actHited[number] = ActorHit::Watched;
}

bool LevelScript::takeHit(int actor, ActorHit next) {
    if (aa.actHited[actor] != ActorHit::Hit) return false;
    aa.actHited[actor] = next;
    return true;
}

bool LevelScript::atLastOf(const Shot& shot, int first, int last) const {
    if (shot.head < first || shot.head > last) return false;
    // The man who is hit is excepted, as he may not be marked dead yet.
    return allOf(first, last, [&](const Person& other) { return other.nb == shot.head || other.dead; });
}

void LevelScript::hint(const Clip& target, HintAction action) {
    state().hint.hintTarget = target.name();
    state().hint.hintShoot = action;
}

void LevelScript::slowForHint(double pace) {
    // Keeps a slower pace that is already set: asking for 0.33 at 0.1 leaves 0.1.
    state().run.slowmotion = std::min(slowmotion(), pace);
    state().controls.slowmotionCooling = 0;
}

void LevelScript::hintSpot(std::string_view marker, Point spot, double size) {
    Clip& mark = child(marker);
    mark.setPosition(spot);
    mark.setScale(0.33 * size);
    hint(mark, HintAction::ShootSpot);
    slowForHint();
}

bool LevelScript::hintBest(int first, int last,
                           const std::function<std::optional<double>(const Person&)>& score) {
    const Person* best = nullptr;
    std::optional<double> bestScore;
    for (int slot = first; slot <= last; ++slot) {
        const std::optional<double> own = person(slot).active() ? score(person(slot)) : std::nullopt;
        // An empty score ranks below any number, so persons without one are passed over and the
        // first real score wins. With 5, none, 7 and 7 in slots 3 to 6, slot 5 is chosen.
        if (own <= bestScore) continue;
        best = &person(slot);
        bestScore = own;
    }
    if (!best) {
        state().hint.hintShoot = HintAction::Wait;
        return false;
    }
    hint(*best);
    slowForHint();
    return true;
}

bool LevelScript::hintGauges(const Person& person, int flag) {
    const GaugeState& gauges = state().gauges;
    if (!gauges.distance.correct()) hint(person, HintAction::SetGauge);
    // Named second, so the flag replaces the person when both gauges are wrong.
    if (!gauges.wind.correct()) hint(child(numbered("flag", flag)), HintAction::SetGauge);
    return !gauges.distance.correct() || !gauges.wind.correct();
}

}  // namespace torvane
