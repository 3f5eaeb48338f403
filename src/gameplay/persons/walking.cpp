/*
 * Moves persons from waypoint to waypoint, and through falls and vaults. stand() waits at a
 * marker, leave() chooses the next and records the leg, and stride() sets a velocity on each pass
 * until he is near enough. move() then applies that velocity and scaleWithDepth() fits his size to
 * the distance left. Speeds and distances are multiplied by his size, so that small, distant
 * figures cover less ground.
 */
#include "gameplay/persons/persons.h"

#include "gameplay/mission.h"

namespace torvane {
namespace {

constexpr double vaultFrames = 23;

/// Each stance is half as likely as the one above it, but for the last.
Stance drawStance(Random& random) {
    // Upright comes up in half of the draws, Kneeling in a quarter, and Crouching and Prone in an
    // eighth each.
    int stance = 1;
    while (stance < 4 && !random.chance(0.5)) ++stance;
    return static_cast<Stance>(stance);
}

}  // namespace

void Persons::fall(Person& person) {
    if (!person.falling) return;
    double& speed = person.speed.y;
    // y grows downwards, so he has landed once it reaches the limit.
    if (person.y() >= person.fallingLimit) {
        speed = 0;
        // He lands in the last ten frames of a death.
        if (person.animFrame < 90) person.animFrame = 50 + 30 * random().pick(1, 3);
        return;
    }
    // An upward speed fades until it is weaker than 0.5 and then turns into a fall. From -0.55 it
    // becomes -0.4675, and the next line makes that 1.15 in the same pass.
    if (speed < -0.5) speed *= 1 - 0.15 * slowmotion();
    if (speed >= -0.5) speed = std::max(speed, 1.0) * (1 + 0.15 * slowmotion());
    speed = std::min(speed, 30 * person.scaleY());
}

// leave() asks for the change of depth. Without a vault the timer is already low enough, so it
// happens on the next pass; a vault holds it back until 20 of its 23 frames are left.
void Persons::vault(Person& person) {
    // Somebody going over a wall stays behind it until he has cleared its top.
    if (person.checkDepthGo && person.jumpWallTimer <= vaultFrames - 3) {
        person.checkDepthGo = false;
        checkDepth(person);
    }
    if (Clip* animation = person.animation()) {
        // The lift is greatest at the start, 7 * 23 = 161, and shrinks with the timer while the
        // clip eases after it. `moving` still tells of the last pass here, as walk() comes later.
        const double lift = person.moving ? 7 * std::max(person.jumpWallTimer, 0.0) : 0;
        animation->setY(approach(animation->y(), -100 - lift, 0.35));
    }
    if (person.alive()) runOut(person.jumpWallTimer, slowmotion());
}

void Persons::walk(Person& person) {
    // Reads the last pass's `moving`, so it must stand before the flag is cleared.
    person.movingAnimTimer = person.moving ? 3 : person.movingAnimTimer - 1;
    person.moving = false;
    if (person.alerted) person.run = true;
    if (!person.alive()) return;

    const Point marker = level().waypoint(person.posi).position();
    if (distance(marker, person.position()) > Person::arrivalRadius * person.scaleY()) {
        stride(person, marker - person.position());
    } else {
        stand(person);
    }
}

void Persons::stride(Person& person, Point toMarker) {
    person.moving = true;
    person.posiOnTimer = 3;
    // A runner going over a wall drops to half speed, 10.5 instead of 21; a walker keeps his pace.
    person.speedMove = !person.run ? person.speedWalk : person.speedRun / (person.jumpWallTimer > 0 ? 2 : 1);
    // Measured the same way as scaleDistStart, since scaleWithDepth() divides one by the other.
    person.scaleDist = manhattan(toMarker);
    person.speed = velocityAlong(toMarker, person.speedMove * person.scaleY());
    person.side = person.speed.x >= 0 ? 1 : -1;

    const bool nearlyThere = person.scaleDist < 400 * person.scaleY();
    // Requiring that no animation is forced lets the slide be drawn once, not again on each pass.
    if (person.alerted && person.willSlide && nearlyThere && person.animForce == Anim::None) {
        person.animForce = random().chance(0.5) ? Anim::Slide : Anim::KneeSlide;
        person.animFrame = 1;
    }

    // Drawn anew on each pass of the walk, so the last draw before he arrives is the stance he
    // takes up.
    person.willCrouch = person.canCrouch ? drawStance(random()) : Stance::Upright;
    if (person.willCrouch == Stance::Prone && (state().people.protectOn || person.aimSide))
        person.willCrouch = Stance::Crouching;
}

void Persons::stand(Person& person) {
    // Keeps the vertical speed that fall() has set earlier in the pass.
    person.speed = {0, person.falling ? person.speed.y : 0};
    if (!person.posiTimer) person.posiTimer = 0;
    if (runDown(*person.posiTimer, slowmotion())) leave(person);

    // Tested after leave(), so a leg that begins with a vault rules out a slide.
    const bool maySlide =
        person.weapon != Arms::None && mission().settings().slides && person.jumpWallTimer <= 0;
    person.willSlide = random().chance(0.3) && maySlide;
    if (person.animForce == Anim::Slide || person.animForce == Anim::KneeSlide) {
        person.animForce = Anim::None;
        person.animFrame = 1;
    }
}

void Persons::leave(Person& person) {
    const Waypoint& here = graph()[person.posi];
    // The spot is cleared even if it turns out to be taken, which lets stayAware() look for
    // another.
    const int hidingSpot = std::exchange(person.posiHide, 0);
    const int next = hidingSpot != 0 ? hidingSpot : here.next;
    person.posiLast = person.posi;

    if (next != 0 && checkAvailablePosi(person, next)) {
        if (here.jump) {
            person.jumpWallTimer = vaultFrames;
            person.movingAnimTimer = 0;
        }
        // Claims the waypoint at once, so that persons handled later in this pass find it taken.
        // The new wait runs only after he gets there, because stand() is what counts it down.
        person.posi = next;
        person.posiTimer = hidingSpot != 0 ? random().between(180, 360) : graph()[next].wait;
        if (hidingSpot != 0 && state().run.assault() && state().player.alive())
            root().sfxGo(Sfx::RunToCover, 3);
    }

    const Clip& marker = level().waypoint(person.posi);
    person.scaleFrom = level().waypoint(person.posiLast).scaleY();
    person.scaleTo = marker.scaleY();
    // Measured from where he stands, since he stopped short of the last marker.
    person.scaleDistStart = manhattan(marker.position() - person.position());
    person.checkDepthGo = true;
}

void Persons::signalStanding(Person& person) {
    if (!person.alive()) person.posiTimer = 0;
    // An unset timer compares as less than 3, so it does not count as waiting.
    const bool waiting = !person.moving && person.posiTimer >= 3;
    // Reports the waypoint after a few passes of standing, and goes back to 0 once the wait left
    // is below 3.
    person.posiOn = waiting && runOut(person.posiOnTimer) ? person.posi : 0;
}

void Persons::move(Person& person) {
    const bool front = person.speed.y >= 0;
    // The body and hat pieces differ between front and back, so a turn forces animate() to rebuild
    // the clip.
    if (std::exchange(person.front, front) != front) person.animNbB = Anim::None;

    person.moveBy(person.speed * slowmotion());
    // The living get a new speed from walk() on each pass, so this mostly matters to the dead, who
    // slide to a stop: 10, 8, 6.4. A fall keeps its vertical speed, which fall() governs.
    const double friction = 1 - 0.2 * slowmotion();
    person.speed.x *= friction;
    if (!person.falling) person.speed.y *= friction;
}

void Persons::scaleWithDepth(Person& person) {
    if (person.moving && person.posiLast != 0) {
        // A script may send him farther than the leg he set out on; he must not outgrow its markers.
        const double left = person.scaleDistStart > 0 ? person.scaleDist / person.scaleDistStart : 0;
        // The share left blends the two sizes: going from 1 to 0.5 with 200 of 400 to go gives
        // 0.75.
        person.setScaleX(approach(person.scaleTo, person.scaleFrom, std::min(left, 1.0)) * *person.side);
    }
    person.setScaleY(std::abs(person.scaleX()));
}

}  // namespace torvane
