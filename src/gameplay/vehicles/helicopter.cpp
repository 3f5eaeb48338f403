/*
 * Runs each helicopter through its states, one step per update: while energy remains it flies and
 * fires, and after that it falls, crashes and goes up in a chain of blasts. `stade` picks the
 * step, and the numeric order of its values matters, since update compares them by size. Take-off,
 * legs and blasts share one `timer`, so whatever starts one of them sets it afresh. The steps
 * change `framee` in fractions, and update rounds it to a whole frame once they are done.
 */
#include "gameplay/vehicles/helicopter.h"

#include <utility>

#include "gameplay/mission.h"
#include "shell/mission/field_list.h"
#include "stage/random.h"

namespace torvane {
namespace {

constexpr double headOnFrame = 1;
constexpr double sideOnFrame = 5;
constexpr double rockBackFrame = 6;
constexpr double rockForwardFrame = 7;
constexpr double firstFallFrame = 8;
constexpr double lastFallFrame = 11;
constexpr double wreckFrame = 12;

constexpr double takeOffTime = 120;
/// In degrees. It leans by how far it has to go, and a leg across the scene would otherwise stand it on its
/// nose or turn it on its back.
constexpr double steepestLean = 35;
constexpr int burstLength = 10;
constexpr double burstPause = 120;

// Rocks the hull by the time left: head-on at 120, back from just under 120 to 90, forward from
// there to 60, back again to 30, then head-on for the rest.
double takeOffFrame(double timeLeft) {
    if (timeLeft >= takeOffTime || timeLeft < 30) return headOnFrame;
    return timeLeft >= 60 && timeLeft < 90 ? rockForwardFrame : rockBackFrame;
}

}  // namespace

Mission& Helicopter::mission() const {
    return Mission::of(root());
}

void Helicopter::setOff() {
    const Clip& pad = mission().level().child(numbered("pH", posiStart));
    setDepth(pad.depth());
    setPosition(pad.position());
    setScaleX(pad.scaleX());
    setScaleY(pad.scaleY());
    root().sfxGo(Sfx::HelicopterArrives);
}

void Helicopter::update(double slowmotion) {
    if (energy > 0) {
        fly(slowmotion);
        attack(slowmotion);
    } else {
        // Two separate tests, not an else: when fall ends in a crash, the first blast can follow
        // in the same update.
        if (stade <= Stade::Falling) fall(slowmotion);
        if (stade >= Stade::Crashed && stade <= Stade::LastBlast) blowUp(slowmotion);
    }
    gotoAndStop(roundHalfUp(framee));
    if (stade < Stade::Crashed) trailSmoke(slowmotion);
}

bool Helicopter::takeHit(double power) {
    if (energy <= 0) return false;
    // A hit of power 10 costs 30, so a full 500 lasts for sixteen such hits and the seventeenth
    // brings it down.
    energy -= 3 * power;
    // A hit pushes the end of the leg downwards, by 80 at scale 0.4, and gives it 30 to get there.
    // Setting Flying keeps a helicopter that was about to choose from drawing a new leg and losing
    // the push. During take-off the climb goes on undisturbed.
    if (stade == Stade::Choosing || stade == Stade::Flying) {
        stade = Stade::Flying;
        timer = 30;
        sY += 200 * scaleY();
    }
    mission().effects.explosionGo(centre(), scaleY());
    return true;
}

void Helicopter::fly(double slowmotion) {
    if (stade == Stade::New) {
        stade = Stade::TakingOff;
        timer = takeOffTime;
    }
    // The states are tested in order, so the update that ends the take-off also chooses the first
    // leg and starts to fly it.
    if (stade == Stade::TakingOff) takeOff(slowmotion);
    if (stade == Stade::Choosing) chooseLeg();
    if (stade == Stade::Flying) flyLeg(slowmotion);

    Clip& rotor = child("boxx.boxx");
    rotor.setRotation(rotor.rotation() + 36 * slowmotion);
    // Comes after flyLeg, which may have changed both the height scale and the side; a side of -1
    // mirrors the clip.
    setScaleX(scaleY() * side);
}

void Helicopter::takeOff(double slowmotion) {
    moveBy({0, -5 * scaleY() * slowmotion});
    framee = takeOffFrame(timer);
    if (!runOut(timer, slowmotion)) return;
    stade = Stade::Choosing;
    setDepth(mission().level().child(numbered("pHide", posiStart)).depth());
}

void Helicopter::chooseLeg() {
    sX = random().between(200, 1400);
    sY = random().between(100, 300);
    sS = random().between(0.2, 0.6);
    timer = random().between(90, 180);
    framee = headOnFrame;
    stade = Stade::Flying;
}

/// It shows its side while it has far to go, and turns to face the player as it arrives.
void Helicopter::flyLeg(double slowmotion) {
    const double ahead = sX - x();
    side = ahead > 0 ? 1 : -1;
    // A tenth of a degree for each unit to go: 200 units lean it by 20 degrees, and from 350 on it
    // stays at 35.
    setRotation(std::clamp(ahead * 0.1, -steepestLean, steepestLean));
    // From 200 units away it shows its full side, frame 5; at 100 the target is 2.5, and within 40
    // it is head-on.
    const double view = std::clamp(std::abs(ahead) * sideOnFrame / 200, headOnFrame, sideOnFrame);
    framee = approach(framee, view, 0.1 * slowmotion);
    setPosition(approach(position(), {sX, sY}, 0.03 * slowmotion));
    setScaleY(approach(scaleY(), sS, 0.03 * slowmotion));
    if (runOut(timer, slowmotion)) stade = Stade::Choosing;
}

void Helicopter::attack(double slowmotion) {
    if (!runOut(attackTimer, slowmotion)) return;
    // The burst is loaded before the pause, not after it. A new helicopter, with its counters at
    // zero, therefore waits out 120 before its first shot.
    if (bulletsToShoot == 0) {
        attackTimer = burstPause;
        bulletsToShoot = burstLength;
        bulletsToShootTimer = 0;
    } else if (runOut(bulletsToShootTimer, slowmotion)) {
        bulletsToShootTimer = 3;
        --bulletsToShoot;
        root().sfxGo(Sfx::HelicopterFires);
        const Clip& turret = child(numbered("turret", takeTurn(attackSide, 2)));
        mission().enemyShots.fireAtPlayer(matrix().map(turret.position()), scaleY(), this);
    }
}

void Helicopter::fall(double slowmotion) {
    // The exchange returns the old state, so the first falling frame is set once, on entry, and
    // not on each step.
    if (std::exchange(stade, Stade::Falling) != Stade::Falling) framee = firstFallFrame;
    if (framee < lastFallFrame) framee += 0.2 * slowmotion;
    // The fall gathers speed with the frame: 2.4 on the first full-speed step, at frame 8.2, and
    // about 8 at frame 11.
    moveBy({0, (framee - firstFallFrame + 1) * 2 * slowmotion});
    if (y() >= crashPosiY) crash();
}

void Helicopter::crash() {
    stade = Stade::Crashed;
    // Leaves nothing to wait for, so the first blast isn't delayed by what remained of the last
    // leg.
    timer = 0;
    framee = wreckFrame;
    setY(crashPosiY);
    setRotation(0);
    root().sfxGo(Sfx::HelicopterFalls);
    root().sfxGo(Sfx::HelicopterHit);
    root().mission.view.shake = 40;

    Clip& fire = mission().level().add("Fire", numbered("fire", ++root().mission.scenery.fireMax));
    fire.setDepth(crashDepth);
    fire.setPosition(position());
}

void Helicopter::blowUp(double slowmotion) {
    if (!runOut(timer, slowmotion)) return;
    timer = random().between(2, 10);
    // Steps through the values from Crashed, 6, to LastBlast, 9, and ends at Burning, which makes
    // four blasts; update calls this no more after that.
    stade = static_cast<Stade>(static_cast<int>(stade) + 1);
    mission().effects.explosionGo(position(), 3);
}

void Helicopter::trailSmoke(double slowmotion) {
    // One point of damage for each 50 of energy lost, rounded: none at 500, 1 at 470, 5 at 250.
    // More damage brings larger puffs at shorter intervals, 5.5 apart at 5 and 4 at 10.
    const int damage = 10 - roundHalfUp(energy * 10 / fullEnergy);
    if (damage < 1 || !runOut(smokeTimer, slowmotion)) return;
    smokeTimer = 7 - 0.3 * damage;
    mission().effects.smokeGo(centre(), 0.25 * scaleY() + 0.05 * damage, 0.5 + 0.05 * damage);
}

void Helicopter::expose(Fields& fields) {
    Clip::expose(fields);
    EXPOSE_FIELDS(fields, stade, energy, posiStart, crashDepth, crashPosiY, timer, side, sX, sY, sS, framee);
    EXPOSE_FIELDS(fields, attackTimer, bulletsToShoot, bulletsToShootTimer, attackSide, smokeTimer);
}

}  // namespace torvane
