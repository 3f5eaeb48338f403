/*
 * Shows short-lived effects from fixed pools of slots and steps the moving scenery. A call such as
 * smokeGo takes the next slot through restart, which puts it on the busy frame; update then moves
 * the busy tracers, debris and smoke until they fall back to the idle frame and are skipped. The
 * turn counters live in the mission state. Flares, fires, flags and ripples have no slots and are
 * visited by their counts.
 */
#include "gameplay/effects/effects.h"

#include "gameplay/effects/ambience.h"
#include "gameplay/effects/particles.h"
#include "gameplay/mission.h"
#include "stage/stage.h"

namespace torvane {
namespace {

/// Slots of the world clip that are used in turn.
struct Pool {
    std::string_view name;
    int size;
};

constexpr Pool bloodPool{"blood", 3};
constexpr Pool explosionPool{"explosion", 3};
constexpr Pool debrisPool{"part", 5};
constexpr Pool smokePool{"smoke", 5};
constexpr Pool tracerPool{"bramBullet", 5};

constexpr int sprayLooks = 8;
constexpr int splashLooks = 4;
constexpr int chipLooks = 3;
/// A flare shines while it is nearer than this to the middle of the screen.
constexpr double flareReach = 100;

/// Starts the slot whose turn it is afresh, even if it is still busy.
template <class T = Clip>
T& restart(const Clip& world, Pool pool, int& counter, Point at) {
    // A slot that is still busy passes through the idle frame first, so that it enters the busy
    // frame anew. The position is set before the slot is returned, which tracerGo relies on.
    T& slot = world.child<T>(numbered(pool.name, takeTurn(counter, pool.size)));
    slot.gotoAndStop(idleSlotFrame);
    slot.gotoAndStop(busySlotFrame);
    slot.setPosition(at);
    return slot;
}

template <class T = Clip>
void forEach(const Clip& parent, std::string_view family, int count, auto visit) {
    for (int number = 1; number <= count; ++number) visit(parent.child<T>(numbered(family, number)));
}

template <class T = Clip>
void forEachBusy(const Clip& world, Pool pool, auto visit) {
    forEach<T>(world, pool.name, pool.size, [&](T& slot) {
        if (slot.currentFrame() == busySlotFrame) visit(slot);
    });
}

}  // namespace

void Effects::setUp() {
    if (!scenery().night()) return;
    // Tints the slots themselves, so every later burst of the night is green without further work.
    forEach(world(), bloodPool.name, bloodPool.size,
            [](Clip& slot) { slot.setTint(ColorTransform::offset(0, 255, 0)); });
}

void Effects::updateNightVision() {
    Clip& goggles = root().child("nightvisionBoxx");
    goggles.setVisible(scenery().night());
    if (!scenery().night()) return;

    const bool on = scenery().nightvisionOn && state().view.zoomOn && !state().bulletCamera.slowbulletOn;
    Clip& tint = goggles.child("boxx_1");
    Clip& grain = goggles.child("boxx_2");
    // Exactly one of the two level overlays shows at night, whichever way the goggles are
    // switched.
    level().child("nightvision_1").setVisible(!on);
    level().child("nightvision_2").setVisible(on);
    tint.setVisible(on);
    grain.setVisible(on);
    // The goggles dazzle as they come on, and then settle.
    tint.setAlpha(on ? approach(tint.alpha(), 0.35, 0.05) : 1);
    grain.setAlpha(on ? 0.5 : 1);
    if (on) {
        const Point aim = state().view.mousePosi;
        // Shifts the tint against the aim: 400, 220 gives -200, -200, and 800, 440 gives -400,
        // -400.
        tint.setPosition({-400 * aim.x / 800, -400 * aim.y / 440});
        grain.setPosition({random().between(-400, 0), random().between(-400, 0)});
    } else {
        // The blood is green, which the naked eye must not see.
        forEachBusy(world(), bloodPool, [](Clip& slot) { slot.gotoAndStop(idleSlotFrame); });
    }
}

void Effects::update() {
    const double time = slowmotion();
    // The flags follow the handicap, not the gage that the player drags.
    const double wind = state().gauges.wind.gageHandicap;
    forEachBusy<Tracer>(world(), tracerPool, [](Tracer& tracer) { tracer.fly(); });
    forEachBusy<DebrisPiece>(world(), debrisPool, [&](DebrisPiece& piece) { piece.fly(time); });
    forEachBusy(world(), smokePool, [&](Clip& puff) { driftSmoke(puff); });
    forEach(level(), "flare", scenery().flareMax, [&](Clip& flare) { shineFlare(flare); });
    forEach<Fire>(level(), "fire", scenery().fireMax, [&](Fire& fire) { fire.burn(time); });
    forEach<WindFlag>(level(), "flag", scenery().flagMax, [&](WindFlag& flag) { flag.flutter(wind, time); });
    forEach<Ripple>(level(), "waterSpot", scenery().waterSpotMax,
                    [&](Ripple& ripple) { ripple.spread(time); });
}

void Effects::bloodBurst(Point at, double scale) {
    root().sfxGo(Sfx::Blood, 4);
    Clip& slot = restart(world(), bloodPool, scenery().blood_nb, at);
    slot.setScale(scale);
    slot.child("spray").setRotation(random().between(1, 361));
    slot.child("spray.boxx").gotoAndStop(random().pick(1, sprayLooks));
    slot.child("splash.boxx").gotoAndStop(random().pick(1, splashLooks));
}

void Effects::explosionGo(Point at, double scale) {
    root().sfxGo(Sfx::Explosion);
    restart(world(), explosionPool, scenery().explosion_nb, at).setScale(scale);
}

void Effects::partsGo(int count, Point at, double scale, Point sample, Debris kind, int look) {
    const bool chips = kind == Debris::Chips;
    // The screen is sampled once for the whole burst, and for chips alone; other kinds ignore
    // `sample`.
    const ColorTransform tint = chips ? ColorTransform::solid(getColorSample(sample)) : ColorTransform{};
    // The shard drawings come after the three chip drawings, so look 2 of a shard is frame 5.
    const int givenLook = kind == Debris::Shards ? chipLooks + look : look;
    for (int thrown = 0; thrown < count; ++thrown) {
        // The pool has five slots, so a count above 5 takes back pieces thrown earlier in the same
        // burst.
        auto& piece = restart<DebrisPiece>(world(), debrisPool, scenery().part_nb, at);
        piece.toss(kind, scale);
        piece.setLook(chips ? random().pick(1, chipLooks) : givenLook, tint);
    }
}

void Effects::smokeGo(Point at, double scale, double alpha) {
    Clip& puff = restart(world(), smokePool, scenery().smoke_nb, at);
    puff.setScaleX(scale);
    puff.setScaleY(scale * random().between(0.8, 1.2));
    puff.setRotation(random().between(0, 360));
    puff.setAlpha(alpha);
}

void Effects::tracerGo(Point muzzle, Point target) {
    // aimAt reads the tracer's own position, so the slot must already stand at the muzzle.
    restart<Tracer>(world(), tracerPool, state().shots.bramBullet_nb, muzzle).aimAt(target);
}

Color Effects::getColorSample(Point onScreen) const {
    if (onScreen.x < 0 || onScreen.y < 0 || onScreen.x >= screenSize.x || onScreen.y >= screenSize.y)
        return {};
    Clip& scope = root().child("miree");
    // The scope's visibility is remembered and put back, so sampling neither raises nor hides it
    // for good.
    const bool raised = scope.visible();
    scope.setVisible(false);
    const Color color = root().stage().colorAt(onScreen);
    scope.setVisible(raised);
    return color;
}

void Effects::driftSmoke(Clip& puff) const {
    const double time = slowmotion();
    // Larger puffs drift faster: at full speed one with a scaleY of 0.5 rises 2 in a frame, one of
    // 1 rises 4.
    puff.moveBy(Point{scenery().smokeWindX, -4} * (puff.scaleY() * time));
    puff.setScaleX(puff.scaleX() + 0.01 * time);
    puff.setScaleY(puff.scaleY() + 0.01 * time);
    puff.setAlpha(std::max(puff.alpha() - 0.05 * time, 0.0));
    // Going idle here frees the slot from further steps; at full speed an alpha of 1 is used up in
    // about 20 frames.
    if (puff.y() <= -100 || puff.alpha() <= 0) puff.gotoAndStop(idleSlotFrame);
}

void Effects::shineFlare(Clip& flare) const {
    const double offCentre = distance(mission().camera.toScreen(flare.position()), screenCentre);
    // Fades with distance: 25 from the middle gives an alpha of 0.75, and 100 or more gives 0.
    // Without the zoom it is 0 everywhere.
    flare.setAlpha(state().view.zoomOn ? std::max(1 - offCentre / flareReach, 0.0) : 0);
}

}  // namespace torvane
