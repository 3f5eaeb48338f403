/*
 * Follows a decisive sniper shot to its target in slow close-up. takeOver() decides whether a shot
 * qualifies and records it in the shared state, which update() then advances on each pass. Stage 1
 * waits for begin(), stages 2 to 5 play the entries of the phase table, and stage 6 hands the shot
 * to the impacts and the view back to the player. Nothing hits until that last stage.
 */
#include "gameplay/shots/bullet_camera.h"

#include "gameplay/mission.h"

namespace torvane {
namespace {

// takeOver() sets this wait of sixteen seconds and refuses another flight while any of it remains.
constexpr int coolingFrames = 16 * ticksPerSecond;
constexpr double startZoom = 0.65;

/// Closes `share` of the way to `target` each frame.
struct Ease {
    // The default share of 0 leaves a value as it is, so a phase that names no gap or glow holds
    // what the one before reached.
    double target = 0;
    double share = 0;

    double operator()(double value) const { return approach(value, target, share); }
};

struct Phase {
    int frames;
    double zoomStep;
    double shake = 0;
    Ease scale, turn, spin, gap, glow;
};

// Stage 2 reads the first entry of the table, so a stage's index is its number less 2. The dive is
// the third entry, and `over` is one past the last, so adding an entry means moving `over` too.
constexpr int firstPhase = 2;
constexpr int divePhase = 4;
constexpr int over = 6;
// clang-format off
constexpr Phase phases[] = {
    // The bullet leaves, hangs in the air, dives at its target and is gone.
    {.frames = 8,  .zoomStep = 0.1,   .shake = 10, .scale = {2, 0.2},   .turn = {80, 0.4},  .spin = {35, 0.1},
     .gap = {300, 0.2}, .glow = {1, 0.4}},
    {.frames = 45, .zoomStep = 0.02,  .shake = 3,  .scale = {1.5, 0.1}, .turn = {90, 0.1},  .spin = {35, 0.1}},
    {.frames = 13, .zoomStep = 0.3,   .shake = 6,  .scale = {0.1, 0.2}, .turn = {100, 0.2}, .spin = {100, 0.4},
     .gap = {0, 0.5}, .glow = {0, 0.3}},
    {.frames = 10, .zoomStep = -0.05, .scale = {0.02, 0.4}},
};
// clang-format on

/// Coarser than the wind's steps and finer than the distance's.
bool nearlyRight(const Gauge& gauge) {
    // Compares in steps of ten: 86 and 94 both round to 9 and match, while 94 and 95 fall on
    // either side of a step.
    return roundHalfUp(gauge.gage / 10) == roundHalfUp(gauge.gageHandicap / 10);
}

}  // namespace

bool BulletCamera::takeOver(Point landing) {
    const int head = mission().impacts.willBeHited();
    // Stored before the tests, so it is set even when the camera declines the shot.
    shot().willBeHitedWho = head;
    if (!level().isDecisive({head, mission().scope.sight(), landing})) return false;
    if (!nearlyRight(state().gauges.wind) || !nearlyRight(state().gauges.distance)) return false;
    if (shot().slowbulletCooling > 0 || !state().run.sniper()) return false;
    if (mission().impacts.targetAt(landing).kind == Struck::Wall) return false;

    state().run.act = Act::BulletCamera;
    // Replaces the whole record, so nothing of an earlier flight survives, and the head found
    // above has to be written again.
    shot() = {.slowbulletOn = true,
              .slowbulletCooling = coolingFrames,
              .slowbulletStade = 1,
              .slowbulletZoom = startZoom,
              .slowbulletSx = landing.x,
              .slowbulletSy = landing.y,
              .slowbulletSide = landing.x <= levelSize.x / 2 ? -1 : 1,
              .slowbulletFrame = 100,
              .willBeHitedWho = head};
    return true;
}

void BulletCamera::update() {
    if (shot().slowbulletOn) {
        if (shot().slowbulletStade == 1) begin();
        runStages();
        shot().slowbulletStade == over ? end() : frameBullet();
    }
    // A test of its own rather than an else, so that the pass which ends the flight also resets
    // both clips.
    if (!shot().slowbulletOn) {
        bullet().gotoAndStop(1);
        glow().gotoAndStop(1);
    }
}

void BulletCamera::begin() {
    root().sfxGo(Sfx::BulletCameraStart);
    bullet().setScale(3);
    // The phases ease from whatever value they find, so the scale, turn and glow of the last
    // flight are reset here.
    bullet().setRotation(0);
    glow().setAlpha(0);
    Clip& flash = root().child("miree.fire");
    flash.setScale(flash.scaleY() / 2);
    shot().slowbulletStade = firstPhase;
    shot().slowbulletTimer = phases[0].frames;
}

/// A phase that hands over shares its last frame with the next.
void BulletCamera::runStages() {
    BulletCameraState& camera = shot();
    while (true) {
        // begin() has already raised the stage to 2 by now, which keeps the index from going below
        // 0.
        const Phase& phase = phases[camera.slowbulletStade - firstPhase];
        camera.slowbulletZoom += phase.zoomStep;
        // The shake weakens as the view closes in: 10 gives 40 at a zoom of 1 and 20 at 3.
        state().view.shake = phase.shake * (5 - state().view.zoomed);
        bullet().setScale(phase.scale(bullet().scaleX()));
        // Multiplying by the side before and after lets one table serve both directions: a target
        // of 80 ends as -80 on side -1.
        bullet().setRotation(phase.turn(bullet().rotation() * camera.slowbulletSide) * camera.slowbulletSide);
        if (phase.spin.share > 0) camera.slowbulletRot = phase.spin.target;
        camera.slowbulletFrame = phase.spin(camera.slowbulletFrame);
        camera.slowbulletAdjust.x = phase.gap(camera.slowbulletAdjust.x);
        glow().setAlpha(phase.glow(glow().alpha()));

        // The stage goes up only when the timer has run out. If a phase follows, the loop applies
        // its first step in this same pass.
        if (!runOut(camera.slowbulletTimer) || ++camera.slowbulletStade == over) return;
        camera.slowbulletTimer = phases[camera.slowbulletStade - firstPhase].frames;
        if (camera.slowbulletStade == divePhase) {
            root().sfxGo(Sfx::BulletCameraEnd);
            root().sfxGo(Sfx::BulletCameraImpact);
        }
    }
}

void BulletCamera::frameBullet() {
    BulletCameraState& camera = shot();
    // The landing point gives way to the head of the person about to be hit, and that to the
    // level's own target if it has one. Looking this up on each pass keeps the camera on a moving
    // target.
    Point target{camera.slowbulletSx, camera.slowbulletSy};
    if (camera.willBeHitedWho != 0) target = level().person(camera.willBeHitedWho).headPoint();
    target = level().decisiveTarget().value_or(target);
    camera.slowbulletSx = target.x;
    camera.slowbulletSy = target.y;

    // The gap lies on the side the bullet comes from. With a gap of 300 and side -1, for a landing
    // in the left half, it hangs 300 to the right of the target.
    const Point position = target - Point{camera.slowbulletAdjust.x * camera.slowbulletSide, 0};
    bullet().gotoAndStop(2);
    bullet().setPosition(position);
    bullet().child("boxx").gotoAndStop(roundHalfUp(camera.slowbulletFrame));
    glow().gotoAndStop(2);
    glow().setPosition(position);
    glow().setRotation(bullet().rotation());

    state().view.zoomed = camera.slowbulletZoom;
    mission().camera.centreOn(position);
}

void BulletCamera::end() {
    // The dive has closed the gap by now, so the bullet's position is practically the target.
    // Walls can be ignored because takeOver() turned down landings on a wall.
    mission().impacts.bulletImpact(bullet().position(), state().weapon.power, Walls::Ignored);
    state().run.act = Act::Player;
    mission().camera.zoomCheck();
    // Only the flight is switched off; the cooling stays in force.
    shot().slowbulletOn = false;
    shot().willBeHitedWho = 0;
}

}  // namespace torvane
