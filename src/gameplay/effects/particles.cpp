/*
 * Moves thrown debris and the rifleman's tracers. Each is launched first, by toss or aimAt, and
 * then stepped by fly until it puts its own slot on the idle frame, which ends the stepping.
 */
#include "gameplay/effects/particles.h"

#include "shell/mission/field_list.h"
#include "stage/random.h"

namespace torvane {
namespace {

/// Debris is gone once it falls this fast.
constexpr double lastFallSpeed = 20;
constexpr double tracerSpeed = 120;
/// A tracer goes out this far from its target.
constexpr double tracerReach = 100;

}  // namespace

void DebrisPiece::toss(Debris kind, double scale) {
    typee = kind;
    child("boxx").setPosition({random().between(-25, 25), random().between(-25, 25)});
    child("boxx").setRotation(random().between(0, 360));
    setScaleX(scale * random().between(0.75, 1.25));
    setScaleY(scale * random().between(0.75, 1.25));
    speed = {random().between(-20, 20), -random().between(10, 25)};
    speedS = random().between(10, 20);
    scaleFrame = random().between(-1, 1);
}

void DebrisPiece::setLook(int look, const ColorTransform& tint) {
    child("boxx").setTint(tint);
    child("boxx.boxx").gotoAndStop(look);
}

void DebrisPiece::fly(double slowmotion) {
    speed.x *= 1 - 0.05 * slowmotion;
    if (speed.y < -0.5) speed.y *= 1 - 0.1 * slowmotion;
    // Decay alone would never turn a rise into a fall, so below a rise of 0.5 the speed jumps to
    // at least 1 and then grows. At full speed it goes 1.1, 1.21 and so on, reaching the limit in
    // about 32 frames.
    if (speed.y >= -0.5) speed.y = std::max(speed.y, 1.0) * (1 + 0.1 * slowmotion);
    if (speed.y >= lastFallSpeed) return gotoAndStop(idleSlotFrame);

    Clip& piece = child("boxx");
    piece.moveBy(speed * slowmotion);
    piece.setRotation(piece.rotation() + speed.x * slowmotion);
    if (typee != Debris::Shards) return;

    // At full speed a speedS of 10 adds 0.1 a frame, so a flip from -1 to 1 takes about 20 frames.
    scaleFrame += speedS * 0.01 * slowmotion;
    if (scaleFrame > 1) scaleFrame = -1;
    piece.child("boxx").setScaleX(scaleFrame);
}

void DebrisPiece::expose(Fields& fields) {
    Clip::expose(fields);
    EXPOSE_FIELDS(fields, typee, speed, speedS, scaleFrame);
}

void Tracer::aimAt(Point target) {
    target_ = target;
    speed = velocityAlong(target - position(), tracerSpeed);
    setRotation(angleOf(speed));
    setScaleX(1);
    child("boxx").setScaleX(3);
}

void Tracer::fly() {
    moveBy(speed);
    setScaleX(scaleX() * 0.95);
    // One that was aimed at less than a step away has passed its target without ever being near it.
    const Point left = target_ - position();
    // A negative product means that the target lies behind. Aimed at 10 away, the first step of
    // 120 ends 110 beyond it, outside tracerReach, and this test alone ends the tracer.
    const bool passed = left.x * speed.x + left.y * speed.y < 0;
    if (passed || distance(position(), target_) <= tracerReach) gotoAndStop(idleSlotFrame);
}

void Tracer::expose(Fields& fields) {
    Clip::expose(fields);
    fields.add("sx", target_.x);
    fields.add("sy", target_.y);
    EXPOSE_FIELDS(fields, speed);
}

}  // namespace torvane
