/*
 * Picks the animation that fits a person's state, builds its clip when the choice changes and
 * steps through its frames. animate() is the last step of a person's pass, so it sees what walking
 * and attacking have just written. animNb is the animation wanted and animNbB the one built, and
 * setting animNbB to None elsewhere forces a rebuild. The table of loop points decides where an
 * animation jumps or freezes.
 */
#include "gameplay/persons/persons.h"

#include <algorithm>
#include <array>

#include "gameplay/mission.h"

namespace torvane {
namespace {

/// A frame on which an animation goes on from one of `choices`, or without any freezes.
struct LoopPoint {
    Anim animation;
    int frame;
    // Only the first `choices` targets are drawn from; the rest stay 0.
    int choices = 0;
    std::array<int, 5> targets{};
};

// Offsets 0 to 6 give animations 11 to 17, which have no enumerators of their own beyond the
// first.
constexpr Anim aim(int offset) {
    return static_cast<Anim>(static_cast<int>(Anim::AimUpright) + offset);
}

// clang-format off
constexpr LoopPoint loopPoints[] = {
    {Anim::Idle, 60, 3, {61, 121, 171}},
    {Anim::Idle, 120, 1, {1}}, {Anim::Idle, 170, 1, {1}}, {Anim::Idle, 208, 1, {1}},
    {Anim::Busy, 120, 1, {20}},
    {Anim::Walk, 40, 1, {1}},
    {Anim::Mingle, 50, 4, {2, 52, 102, 152}}, {Anim::Mingle, 100, 4, {2, 52, 102, 152}},
    {Anim::Mingle, 150, 4, {2, 52, 102, 152}}, {Anim::Mingle, 200, 4, {2, 52, 102, 152}},
    {Anim::Run, 20, 1, {1}},
    {Anim::Slide, 20}, {Anim::KneeSlide, 26},
    {Anim::Death, 1, 5, {1, 31, 61, 91, 121}},
    {Anim::Death, 30}, {Anim::Death, 60}, {Anim::Death, 90}, {Anim::Death, 120}, {Anim::Death, 150},
    {aim(0), 20}, {aim(1), 20}, {aim(2), 20}, {aim(3), 20}, {aim(4), 20}, {aim(5), 20}, {aim(6), 24},
    {Anim::Fall, 61, 1, {1}},
    {Anim::Rush, 24, 1, {1}},
    {Anim::Drop, 24}, {Anim::Slump, 14}, {Anim::Preen, 20},
};
// clang-format on

Anim chooseAnimation(const Person& person, bool protect) {
    // The tests run from the strongest claim to the weakest. Falling beats death, so somebody
    // killed in the air keeps the falling animation until he reaches his limit.
    if (person.falling && person.y() < person.fallingLimit) return Anim::Fall;
    if (!person.alive()) return person.animForceDeath != Anim::None ? person.animForceDeath : Anim::Death;
    if (person.animForce != Anim::None) return person.animForce;
    // walk() sets this timer to 3 and lets it run down after he stops, so a short halt does not
    // break off the walking animation.
    if (person.movingAnimTimer > 0) {
        if (person.jumpWallTimer > 0) return Anim::Vault;
        return person.run ? Anim::Run : Anim::Walk;
    }
    if (!person.alerted) return Anim::Idle;
    if (person.weapon == Arms::None)
        return person.willCrouch == Stance::Upright ? Anim::HandsUp : Anim::Cower;

    // Nobody aims sideways lying down.
    const bool sideways = person.aimSide || protect;
    const Stance stance = sideways ? std::min(person.willCrouch, Stance::Crouching) : person.willCrouch;
    // Two animations per stance, the sideways one second. Kneeling sideways gives (2 - 1) * 2 + 1
    // = 3, animation 14. Prone gives 6 and has no sideways partner, hence the cap above.
    return aim((static_cast<int>(stance) - 1) * 2 + sideways);
}

// Changes only animFrame, not the clip, so a jump shows when animate() next compares the two. Idle
// at frame 60 goes on from 61, 121 or 171.
void animCheck(Person& person, int frame, Random& random) {
    for (const LoopPoint& point : loopPoints) {
        if (point.animation != person.animNb || point.frame != frame) continue;
        if (point.choices == 0) {
            person.animStopped = true;
        } else {
            person.animFrame = point.targets[random.pick(1, point.choices) - 1];
        }
    }
}

bool castsShadow(Anim animation) {
    constexpr std::array offTheGround{Anim::Vault, Anim::Fall, Anim::Slump, Anim::Ride, Anim::RideDeath};
    return std::ranges::find(offTheGround, animation) == offTheGround.end();
}

}  // namespace

void Persons::animate(Person& person) {
    person.animNb = chooseAnimation(person, state().people.protectOn);
    // Has to come before the clip is used below, since a person has none until the first rebuild.
    if (person.animNb != person.animNbB) rebuildAnimation(person);

    Clip& clip = *person.animation();
    const int frame = roundHalfUp(person.animFrame);
    // In slow motion several passes round to the same frame. Checking only on a change keeps a
    // loop point from drawing again on each of them.
    if (frame != clip.currentFrame()) {
        clip.gotoAndStop(frame);
        animCheck(person, frame, random());
    }
    // Loop points match exact frames, so a step of more than one frame could pass over one.
    if (!person.animStopped) person.animFrame += slowmotion();
    person.child("shadow").setVisible(castsShadow(person.animNb));
}

void Persons::rebuildAnimation(Person& person) {
    person.animNbB = person.animNb;
    person.animFrame = 1;
    person.animStopped = false;

    // The new clip takes the same name, by which animation() finds it, so the old one goes first.
    if (Clip* old = person.animation()) old->remove();
    Clip& clip = person.child("anims").add(numbered("Anim", static_cast<int>(person.animNb)), "boxx");
    // The height of -100 is the resting place to which vault() eases the clip back after a lift.
    clip.setPosition({-5, -100});
    clip.stop();
    dressPerson(clip, {.look = level().lookOf(person),
                       .weapon = person.weapon,
                       .front = person.front,
                       .body = person.body,
                       .hat = person.hat,
                       .headState = person.headState});
    clip.child("head.hitt").setScale(state().people.hittSize);
    // The new clip already stands on frame 1, so animate() would see no change and miss a loop
    // point there. Death needs this one to choose among its five variants.
    animCheck(person, 1, random());
}

}  // namespace torvane
