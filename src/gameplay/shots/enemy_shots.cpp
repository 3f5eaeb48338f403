/*
 * Fires shots from a pool of five clips, moves them frame by frame and hurts the player when they
 * land. The clip's current frame tells whether it is in flight, and its aim tells how it flies: at
 * the player if empty, otherwise as a tracer across the level. fireAtPlayer takes the next clip
 * and settles at once whether it will hit; enemyBulletGo builds on it and redirects the shot if
 * the shooter has an aim. update needs the clips that setUp adds, and passes hits on to hited.
 */
#include "gameplay/shots/enemy_shots.h"

#include <cmath>

#include "gameplay/mission.h"
#include "shell/mission/field_list.h"

namespace torvane {
namespace {

constexpr int poolSize = 5;
constexpr int freeFrame = 1;
constexpr int flightFrame = 2;
constexpr double damageOfShot = 0.5;
constexpr double tracerSpeed = 300;
constexpr Point riflemanChest{0, -135};

/// From the feet of a person of size 1 who faces right.
Point muzzleOffset(Stance stance, bool sideways) {
    switch (stance) {
        case Stance::Upright: return {sideways ? 50.0 : 0, -150};
        case Stance::Kneeling: return {sideways ? 50.0 : 0, -108};
        case Stance::Crouching: return sideways ? Point{50, -130} : Point{-30, -93};
        case Stance::Prone: break;
    }
    return {0, -20};
}

void grow(Clip& clip, double across, double down) {
    clip.setScaleX(clip.scaleX() + across);
    clip.setScaleY(clip.scaleY() + down);
}

/// False once there is nothing left of it.
bool fadeFlash(Clip& flash, double downGrowth, double slowmotion) {
    // Five steps of 0.2 from alpha 1 leave a tiny rounding remainder rather than 0, so the test is
    // against 1e-6. At full speed the sixth call then hides the flash.
    const bool burning = flash.alpha() > 1e-6;
    flash.setVisible(burning);
    if (burning) {
        grow(flash, 0.3 * slowmotion, downGrowth * slowmotion);
        flash.setAlpha(std::max(flash.alpha() - 0.2 * slowmotion, 0.0));
    }
    return burning;
}

}  // namespace

void EnemyShots::setUp() {
    for (int number = 1; number <= poolSize; ++number) {
        Clip& shot = level().add("enBullet", numbered("enBullet", number));
        shot.setPosition({-100, -100});
        shot.stop();
    }
}

EnemyShot& EnemyShots::fireAtPlayer(Point muzzle, double scale, const Clip* shooter) {
    auto& shot =
        level().child<EnemyShot>(numbered("enBullet", takeTurn(state().people.enBullet_nb, poolSize)));
    shot.gotoAndStop(freeFrame);
    shot.gotoAndStop(flightFrame);
    shot.setPosition(muzzle);
    shot.setScale(scale);
    shot.setRotation(random().between(0, 360));
    if (shooter) shot.setDepth(shooter->depth() + 1);
    shot.aim.clear();
    shot.timer = 10;

    PlayerState& player = state().player;
    // The grace restarts when the shot is fired, not when it lands, so shots fired while this one
    // is on its way can already miss.
    shot.willHit = player.hitedTimer <= 0;
    if (shot.willHit) player.hitedTimer = player.hitedTimer_st;
    return shot;
}

void EnemyShots::enemyBulletGo(const Person& shooter) {
    const bool protect = state().people.protectOn;
    // Kneeling sideways at scale 0.8 gives (40, -86.4); with side -1 the muzzle is then 40 left of
    // the feet and 86.4 above them.
    const Point offset = muzzleOffset(shooter.willCrouch, shooter.aimSide || protect) * shooter.scaleY();
    const Point muzzle = shooter.position() + Point{offset.x * *shooter.side, offset.y};
    EnemyShot& shot = fireAtPlayer(muzzle, shooter.scaleY(), &shooter);
    shot.setScaleX(std::abs(shooter.scaleX()));
    if (shooter.attackAim.empty()) return;

    shot.aim = shooter.attackAim;
    // The tracer moves in the shot's own coordinates, so the random turn given by fireAtPlayer
    // would bend its course away from the target.
    shot.setRotation(0);
    const Point toTarget = level().child(shot.aim).position() - muzzle;
    shot.speed = velocityAlong(protect ? toTarget + shooter.attackAdjust * 2 : toTarget, tracerSpeed);
    shot.child("boxx_1").setRotation(angleOf(toTarget));
    shot.child("boxx_2").setRotation(90 * *shooter.side);
    if (!state().run.assault()) return;

    // In an assault aimSide decides, overriding the grace that fireAtPlayer went by.
    shot.willHit = shooter.aimSide;
    if (!shot.willHit) shot.child("boxx_2").setRotation(random().between(-5, 5));
}

void EnemyShots::update() {
    for (int number = 1; number <= poolSize; ++number) {
        auto& shot = level().child<EnemyShot>(numbered("enBullet", number));
        if (shot.currentFrame() != flightFrame) continue;
        shot.aim.empty() ? flyAtPlayer(shot) : flyAtTarget(shot);
    }
}

/// A shot that will hit swells where it is; one that will miss flies past the camera.
void EnemyShots::flyAtPlayer(EnemyShot& shot) {
    // Slow motion holds back its growth and its fading; the streak itself flies as fast as ever.
    const double time = slowmotion();
    grow(shot.child("boxx_1"), 0.3 * time, 0.5 * time);
    Clip& streak = shot.child("boxx_1.boxx");
    streak.moveBy({(shot.willHit ? 1 : 250) * streak.scaleX(), 0});
    grow(streak, (shot.willHit ? 1 : 0.5) * time, 0);
    fadeFlash(shot.child("boxx_2"), 0.3, time);

    shot.timer -= time;
    if (shot.timer > 0) return;
    shot.gotoAndStop(freeFrame);
    if (shot.willHit) hited(damageOfShot);
}

void EnemyShots::flyAtTarget(EnemyShot& shot) {
    const double time = slowmotion();
    Clip& tracer = shot.child("boxx_1");
    const bool flashing = fadeFlash(shot.child("boxx_2"), 0.5, time);
    if (tracer.visible()) {
        tracer.moveBy(shot.speed);
        // The second term stops the thinning at 0; a negative scale would mirror the tracer and
        // make it grow again.
        grow(tracer, 0.4 * time, std::max(-0.05 * time, -tracer.scaleY()));
        const Point tip = shot.position() + tracer.position() * shot.scaleY();
        // One step is 300 of the shot's units and the tracer goes out within 250 of the target, a
        // stretch 500 long on a path straight through it, so such a tracer cannot jump across.
        tracer.setVisible(distance(tip, level().child(shot.aim).position()) > 250 * shot.scaleY());
    }
    if (tracer.visible() || flashing) return;
    shot.gotoAndStop(freeFrame);
    if (state().run.assault()) arrive(shot);
}

void EnemyShots::arrive(const EnemyShot& shot) {
    if (shot.willHit) {
        const Clip& bram = level().child("bram");
        mission().effects.bloodBurst(bram.position() + riflemanChest * bram.scaleY(), bram.scaleY());
        hited(damageOfShot);
    } else if (Clip* spark = level().find(numbered("spark", random().pick(1, 6)))) {
        spark->setVisible(true);
        spark->gotoAndPlay(2);
        spark->child("boxx").gotoAndPlay(1);
    }
}

void EnemyShots::hited(double damage) {
    root().sfxGo(Sfx::PlayerHit, 3);
    PlayerState& player = state().player;
    // A dead player still gets the sound of the hit, but loses no more energy and does not set off
    // PlayerDown again.
    if (!player.alive()) return;

    player.energy -= damage;
    if (!player.alive()) root().sfxGo(Sfx::PlayerDown);
    state().sway.upset(6 * damage, 2.5 * damage);
    state().view.shake = 15 * damage;
    mission().hud.flashBlood();
}

void EnemyShot::expose(Fields& fields) {
    Clip::expose(fields);
    EXPOSE_FIELDS(fields, aim, willHit, timer, speed);
}

}  // namespace torvane
