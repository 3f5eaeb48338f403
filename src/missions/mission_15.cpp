/*
 * Sends three riders down a track and judges whether the third is killed before the line without
 * harm to the rest. runStages releases the carts by a count that slows with the action, and
 * applyRules rolls those released: a frame number picks the place on the track, the cart copies
 * it, and the rider and his waypoint copy the cart. A dead rider's cart slows and goes through
 * crash, whose smoke obeys the flags that onCue sets.
 */
#include "missions/mission_15.h"

#include "shell/mission/field_list.h"

namespace torvane {
namespace {

enum Slot { FirstRacer = 1, SecondRacer, Target, FirstTimekeeper, LastTimekeeper };

constexpr std::array startTimes{280, 450, 520};
constexpr std::array<std::pair<int, int>, 3> humps{{{326, 340}, {624, 640}, {883, 900}}};
constexpr double cartAtRest = 90;
constexpr double judgedFrom = 250;
constexpr double finishLine = 1600;
constexpr Sfx rumble{238};

}  // namespace

void Mission15::lvlStart() {
    enterStage(1);
    watchActors(FirstRacer, Target);
    for (const int slot : {FirstTimekeeper, LastTimekeeper})
        person(slot).enter({.posi = slot, .weapon = Arms::None});
    for (int number = FirstRacer; number <= Target; ++number)
        child(numbered("bogey", number)).child("boxx").gotoAndStop(number);
}

void Mission15::runStages() {
    countUp(slowmotion());
    // The count is tested first, so the flag stays up until 2 and lets the riders enter just once.
    if (aa.timer >= 2 && std::exchange(obGo, false)) {
        for (int slot = FirstRacer; slot <= Target; ++slot)
            person(slot).enter({.posi = slot, .weapon = Arms::None, .hat = 2, .side = 1});
        startObjective(1);
    }
    // A cart is switched on by the exchange, which is reached only once its time has come and
    // reports a start the first time alone.
    for (int number = FirstRacer; number <= Target; ++number) {
        // Only the first cart is heard setting off.
        const bool starts = aa.timer >= startTimes.at(number - 1) && !std::exchange(racers[number].on, true);
        if (starts && number == FirstRacer) root().sfxGo(rumble);
    }
}

void Mission15::applyRules() {
    for (int number = FirstRacer; number <= Target; ++number) {
        if (racers[number].on) roll(number);
    }
    if (const Clip* figure = person(Target).animation()) {
        if (Clip* head = figure->find("head.hitt")) head->setScale(12);
    }
    // A rider's death alerts the timekeepers, but failed minds an alert only in the first two
    // riders, so the right kill does not lose.
    if (!anyOf(FirstRacer, Target, &Person::killed)) return;
    for (const int slot : {FirstTimekeeper, LastTimekeeper}) {
        if (person(slot).active()) person(slot).alerted = true;
    }
}

void Mission15::roll(int number) {
    Racer& racer = racers[number];
    const bool riderless = person(number).killed();
    if (riderless) racer.speed *= 1 - 0.025 * slowmotion();
    racer.frame += racer.speed * slowmotion();
    // The racer's bump holds the last hump met, so each jolt is started once: the first frame from
    // 326 on sets it to 1, and the rest of that hump finds it set.
    for (int hump = 1; const auto& [from, to] : humps) {
        if (racer.frame >= from && racer.frame <= to && std::exchange(racer.bump, hump) != hump)
            racer.bumpFrame = 4;
        ++hump;
    }
    // A jolt starts at 4 and, without slow motion, shows 14, 24 and so on to 94, where it stays
    // until the next hump.
    if (racer.bumpFrame < cartAtRest) racer.bumpFrame += 10 * slowmotion();

    actor(number).gotoAndStop(roundHalfUp(racer.frame));
    const Clip& onTrack = actor(number).child("hitt");
    Clip& cart = child(numbered("bogey", number));
    cart.gotoAndStop(roundHalfUp(racer.bumpFrame));
    cart.setPosition(onTrack.position());
    cart.setRotation(onTrack.rotation());
    for (const char* name : {"wheel_1", "wheel_2"}) {
        Clip& wheel = cart.child(name);
        wheel.setRotation(wheel.rotation() + (2 * racer.speed + 1) * slowmotion());
    }
    // crash shifts and tilts the cart, so it has to come before the rider copies it.
    if (riderless) crash(cart);
    seatRider(number, cart);
}

void Mission15::crash(Clip& cart) {
    Clip& motion = child("crashAnim");
    if (motion.currentFrame() == 1) motion.gotoAndPlay(2);
    // These shifts do not add up, because roll puts the cart back on the track first.
    cart.moveBy({0, motion.child("boxx").y() + 30});
    cart.setRotation(motion.child("boxx").rotation());

    Clip& smoke = child("crashSmoke");
    if (crashSmokeFade) smoke.setAlpha(std::max(0.0, smoke.alpha() - 0.05));
    if (crashSmokeFollow) smoke.setPosition(cart.position());
}

void Mission15::seatRider(int number, const Clip& cart) {
    Person& rider = person(number);
    rider.animForce = Anim::Ride;
    rider.animForceDeath = Anim::RideDeath;
    rider.face(1);
    rider.setPosition(cart.position() + Point{0, cart.child("boxx").y() + 22});
    rider.setRotation(cart.rotation());
    waypoint(number).setPosition(rider.position());
}

bool Mission15::onCue(const Cue& cue, Clip& source) {
    if (cue.verb == "crash") {
        state().view.shake = 30;
    } else if (cue.verb == "scrape") {
        state().view.shake = 15;
    } else if (cue.verb == "smoke-follows" || cue.verb == "smoke-stays") {
        crashSmokeFollow = cue.verb == "smoke-follows";
    } else if (cue.verb == "smoke-fades") {
        crashSmokeFade = true;
    } else {
        return LevelScript::onCue(cue, source);
    }
    return true;
}

bool Mission15::won() const {
    // A kill before 250 still counts, but is not judged until then.
    return aa.timer >= judgedFrom && person(Target).dead;
}

bool Mission15::failed() const {
    const bool harmDone =
        anyOf(FirstRacer, SecondRacer, [](const Person& racer) { return racer.dead || racer.alerted; }) ||
        anyOf(FirstTimekeeper, LastTimekeeper, &Person::dead);
    return (aa.timer >= judgedFrom && harmDone) || (person(Target).x() > finishLine && !person(Target).dead);
}

PersonLook Mission15::lookOf(const Person& person) const {
    if (person.nb <= Target) return PersonLook::Racer;
    return person.nb == FirstTimekeeper ? PersonLook::Pensioner : PersonLook::Stroller;
}

void Mission15::giveHint() {
    const bool inSight = person(Target).alive() && person(Target).x() >= 50;
    if (inSight) hint(person(Target));
    // The gauges are asked first so that their hint is given whether or not the target is in
    // sight.
    if (hintGauges(person(FirstTimekeeper), 3) || inSight) slowForHint(0.1);
}

void Mission15::expose(Fields& fields) {
    LevelScript::expose(fields);
    EXPOSE_FIELDS(fields, obGo, crashSmokeFollow, crashSmokeFade);
}

}  // namespace torvane
