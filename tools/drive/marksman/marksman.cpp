// What the marksman decides. His handiwork is in hands.cpp.

#include "drive/marksman/marksman.h"

#include <stdexcept>

#include "drive/driver.h"

namespace torvane {
namespace {

// These number the tutorials, both as indexes into userVars.tuto and as attendLesson() works them
// out from the frame.
enum Lesson { Zooming = 3, SlowShot = 4, Wind = 5, Distance = 6 };

Mission& runningMission(const GameRoot& root) {
    if (root.gotoPlace != Place::Mission) throw std::runtime_error("no mission is running");
    return Mission::of(root);
}

/// Whether a gauge is still hidden, and the tutorial that brings it out is the next to come.
bool gaugeLessonDue(const GameRoot& root) {
    // The first four tutorials must all have been shown before a gauge's own can be the next.
    const auto unseen = [&](int lesson) { return root.userVars.tuto[lesson] == Tutorial::NotShown; };
    for (int lesson = 1; lesson <= SlowShot; ++lesson) {
        if (unseen(lesson)) return false;
    }
    const GaugeState& gauges = root.mission.gauges;
    return (gauges.wind.inPlay() && unseen(Wind)) || (gauges.distance.inPlay() && unseen(Distance));
}

}  // namespace

// Members are initialised in the order of the header: mission_ needs root_, and zoomWanted_ reads
// plan_ because the parameter has been moved from by then.
Marksman::Marksman(Driver& driver, Plan plan)
    : driver_(driver),
      root_(driver.game().root()),
      mission_(runningMission(root_)),
      plan_(std::move(plan)),
      tracker_(*mission_),
      zoomWanted_(plan_.zoom) {}

// ticks_ is never reset, so the limit counts from construction: a second call with a limit already
// reached runs no tick.
Result Marksman::play(int mostTicks) {
    while (result() == Result::Running && ticks_ < mostTicks && !driver_.over()) tick();
    letGo();
    return result();
}

Result Marksman::tick() {
    const bool inControl = !root_.pausedd && state().run.playerInControl() && state().player.alive();
    if (inControl && mission_->level().aa.win == Result::Running) {
        act();
    } else {
        // Following an empty order drops the target while he has no control. The tick below still
        // runs, so that the game can get past this state.
        tracker_.follow({});
        letGo();
    }
    driver_.step();
    ++ticks_;
    return result();
}

// While the mission exists, only the failure menu decides against him. Once it is gone, a stage
// that counts kills is lost with no stars, and anything else counts as won.
Result Marksman::result() const {
    if (mission_) return root_.menuOn == MenuScreen::MissionFailed ? Result::Failed : Result::Running;
    return state().special.countsKills() && root_.specialStageStars == 0 ? Result::Failed : Result::Won;
}

void Marksman::letGo() {
    for (Finger* finger : {&pointer_, &thumb_, &aimer_}) finger->lift();
    thumb_.forgetStroke();
}

void Marksman::act() {
    const Order order = decide();
    tracker_.follow(order);
    // A stroke under way goes first. A new chore is planned only with the thumb off the screen, so
    // a held trigger is not disturbed, and its first step is made in this same tick. While busy he
    // fires nothing.
    const bool busy = thumb_.carryOn() || (!thumb_.position() && doChore(order) && thumb_.carryOn());
    if (state().run.assault()) return fireAssault(busy ? Order{} : order);

    if (order && state().view.zoomOn) steer(tracker_.lead(), tracker_.pace());
    if (!busy) workTrigger(order);
}

Order Marksman::decide() {
    // A stage that counts kills ends only with the player's death.
    const SpecialStageState& special = state().special;
    // With the kills for the last reach made, he rests and lets the stage end.
    if (special.countsKills() && state().people.enemiesKilled >= special.shootoutReach[3]) return {};
    return attendLesson(plan_.win(Lookout(*mission_, tracker_.target())));
}

/// The other tutorials pass by themselves, or with his next shot.
Order Marksman::attendLesson(const Order& order) {
    // Frame 13 is lesson 3. The previous lesson is kept so that the zoom is asked for once, on
    // entering, and not again on each tick after setZoom() has used it up.
    const int before = std::exchange(lesson_, root_.child("interr.tuto").currentFrame() - 10);
    if (lesson_ == Zooming && before != Zooming) zoomWanted_ = state().view.zoom > 1.5 ? 1.4 : 1.8;
    if (lesson_ == SlowShot) return order.slowly();
    if (lesson_ == Wind) {
        // On the middle of the cloth, as it flies.
        const Clip& flag = mission_->level().child("flag_1");
        const Clip* cloth = flag.find("boxx");
        return Lookout::watch(cloth ? mission_->level().fromStage(cloth->stageBounds().centre())
                                    : flag.position());
    }
    // Watching leaves fire unset, so he only holds his sight above the person's position: 40 units
    // at a scale of 0.5.
    if (const auto* person = dynamic_cast<const Person*>(order.target); person && lesson_ == Distance)
        return Lookout::watch(person->position() - Point{0, 80 * person->scaleY()});
    return order.when(!gaugeLessonDue(root_));
}

}  // namespace torvane
