/*
 * Draws the sniper and the sight from the mission's shared state. raiseOrLower settles `zoomOn`,
 * and the figure, the sight and the camera go by it. breathe and recoil read drawn curves into the
 * sway state, from which the camera takes the breath and placeView the recoil. The figure's scale
 * links the two pictures: the sight rides on the figure as it comes up, and moves by itself once
 * the figure is nearly at full size.
 */
#include "gameplay/view/scope.h"

#include <algorithm>

#include "gameplay/hud_layout.h"
#include "gameplay/mission.h"

namespace torvane {
namespace {

// The sniper figure's frames, and his scale with the scope at his eye.
constexpr double liftStart = 101;
constexpr double liftEnd = 150;
constexpr double reloadStart = 151;
constexpr int deadFrame = 187;
constexpr double scaleAtEye = 4;

void glide(Clip& clip, Point position, double scale, double share) {
    clip.setPosition(approach(clip.position(), position, share));
    clip.setScale(approach(clip.scaleY(), scale, share));
}

/// The height of a sway curve at a phase.
double readCurve(Clip& curve, double phase) {
    // The curve is an animation: the phase picks its frame, and the height of the child there is
    // the value.
    curve.gotoAndStop(roundHalfUp(phase));
    return curve.child("boxx").y();
}

// Wraps 99.5 plus 1 to 0.5. One subtraction is enough as long as a step stays below 100.
void advancePhase(double& phase, double step) {
    phase += step;
    if (phase > 100) phase -= 100;
}

}  // namespace

void Scope::setUp() {
    // The two curves stay readable while hidden: breathe and recoil take only the poses of their
    // children. The flash waits for kick.
    for (const char* name : {"reloadd", "fire", "breath"}) view().child(name).setVisible(false);
    view().child("reloadd").gotoAndStop(1);
    view().setVisible(false);
    sniper().gotoAndStop(1);
    sniper().setVisible(state().run.sniper());
    if (state().run.assault()) return;

    const int sight = root().userVars.wp[state().weapon.wpUsed].level[Stat::Zoom];
    // The picture gets the name by which fadeSurroundAndFlash later looks it up. An assault has
    // returned above without one, which is why that lookup allows for none.
    view().child("miree").add(numbered("miree", sight), "boxx").setScale(sightScale());
    sniper().child("figure.gun.miree").add(numbered("mireeSmall", sight), "boxx");
}

/// A close sight, as in the first mission, comes as close as the screen's height lets its tube show whole
/// while a scene plays, and no larger than the ring the HUD keeps clear of while the player aims.
double Scope::sightScale() const {
    // The scale at which the lens, with its gap, just fills half the screen's height. With a half
    // height of 400, a gap of 20 and a radius of 190, that is 2.
    const double tallest = (root().rd.realH / 2 - KeptClear::gap) / KeptClear::lensRadius;
    return std::min(mission().settings().sightScale, state().run.playerInControl() ? 1 : tallest);
}

void Scope::closeVignette() {
    Clip& vignette = overlay().child("slowmotion.boxx");
    // Clear at full speed; at a slow motion of 0.3 the vignette has alpha 0.7 and closes in
    // towards scale 1.15.
    vignette.setAlpha(std::max(1 - slowmotion(), 0.0));
    vignette.setScale(approach(vignette.scaleY(), 1 + 0.5 * slowmotion(), 0.3));
}

void Scope::raiseOrLower() {
    ViewState& view = state().view;
    const bool zoomedOut =
        view.zoomed <= view.zoomMin * view.zoomAdjust && !state().bulletCamera.slowbulletOn;
    // Read before the next line overwrites it, as the last line needs to know whether the scope
    // has only just come up.
    const bool wasRaised = view.zoomOn;
    view.zoomOn = state().run.assault() || !(zoomedOut || state().weapon.beingReloaded());
    level().child("cover").setVisible(view.zoomOn && state().run.sniper());

    if (!view.zoomOn) {
        view.mousePosi = screenCentre;
        world().setScale(root().rd.bgScale * 0.6);
        return;
    }
    // An x of 0 means that no aim is stored. The exchange empties the store, so the old aim is
    // restored once, when the scope is up again, and doesn't hold the aim there.
    if (view.mousePosi_beforeReload.x != 0) view.mousePosi = std::exchange(view.mousePosi_beforeReload, {});
    // Replaces the overview's scale at the moment of raising; after that the zoom code looks after
    // it.
    if (!wasRaised) world().setScale(view.zoomed);
}

void Scope::poseSniper() {
    if (state().run.assault()) return;
    state().view.zoomOn ? liftRifle() : holdRifleLow();
}

void Scope::holdRifleLow() {
    const Point aim = state().view.mousePosi;
    double& frame = state().sway.vorlanFrame;
    // The aim's place across the screen picks one of the frames 0 to 100: the left edge gives 0,
    // the middle 50.
    frame = approach(frame, aim.x * 100 / screenSize.x, 0.1);
    if (state().weapon.beingReloaded()) frame = state().weapon.reloadingFrame + reloadStart;

    // The reload's frames run across the one that shows him dead.
    const int shown = roundHalfUp(frame) + 1;
    const bool alive = state().player.alive();
    // At a reloading frame of 35 the sum is 151 + 35 + 1 = 187, the dead pose, so a living sniper
    // shows 186 instead.
    sniper().gotoAndStop(!alive ? deadFrame : shown == deadFrame ? deadFrame - 1 : shown);

    // Up to 10 units each way: sideways with the aim, and up or down against it.
    const Point lean{aim.x * 20 / screenSize.x - 10, 10 - aim.y * 20 / screenSize.y};
    glide(sniper(), (alive ? Point{680, 370} : screenSize) + lean, 1, 0.4);
    sniper().setAlpha(1);
    sniper().setVisible(true);
}

void Scope::liftRifle() {
    double& frame = state().sway.vorlanFrame;
    // The aiming frames end at 100, so a figure at frame 50 jumps straight to 101 and rises from
    // there. After a reload the frame is already past that and eases back to 150.
    frame = approach(std::max(frame, liftStart), liftEnd, 0.2);
    Clip& figure = sniper();
    figure.gotoAndStop(roundHalfUp(frame) + 1);
    glide(figure, screenCentre, scaleAtEye, 0.2);
    // From scale 3 on an opaque figure is gone in four steps. placeView still goes by its scale
    // while it is hidden, and holdRifleLow brings it back.
    if (figure.scaleY() > 3) figure.setAlpha(std::max(figure.alpha() - 0.25, 0.0));
    if (figure.alpha() <= 0) figure.setVisible(false);
}

void Scope::moveSight() {
    view().setVisible(state().view.zoomOn && state().run.sniper() && !state().bulletCamera.slowbulletOn);
    if (paused()) return;
    fadeSurroundAndFlash();
    breathe();
    recoil();
    placeView();
}

void Scope::fadeSurroundAndFlash() {
    Clip& surround = view().child("bg");
    surround.setVisible(state().view.zoomOn);
    // A faint surround starts at 0.5 and gains 0.1 a step, up to 1.
    if (state().view.zoomOn) surround.setAlpha(std::min(std::max(surround.alpha(), 0.4) + 0.1, 1.0));

    Clip& flash = view().child("fire");
    // At full speed a flash shrinks from 1 to 0.67, 0.34 and 0.01, and is hidden on the fourth
    // step.
    if (flash.scaleY() > 0.25) {
        flash.setScale(flash.scaleY() - 0.33 * slowmotion());
    } else {
        flash.setVisible(false);
    }
    Clip& holder = view().child("miree");
    holder.setScaleX(approach(holder.scaleX(), 1, 0.2));
    if (Clip* picture = holder.find("boxx"))
        picture->setScale(approach(picture->scaleY(), sightScale(), 0.2));
}

void Scope::breathe() {
    SwayState& sway = state().sway;
    if (sway.breathForceOverall > sway.breathForceOverall_st) sway.breathForceOverall -= 0.0025;
    if (sway.breathSpeedOverall > sway.breathSpeedOverall_st) sway.breathSpeedOverall -= 0.009;
    // When the player is dead the phases stand still, so the sway stops where it was.
    if (state().player.alive()) {
        advancePhase(sway.breathPosix, sway.breathSpeedx * sway.breathSpeedOverall * slowmotion());
        advancePhase(sway.breathPosiy, sway.breathSpeedy * sway.breathSpeedOverall * slowmotion());
    }
    const Point drift{readCurve(view().child("breath.breathx"), sway.breathPosix) * sway.breathForce.x,
                      readCurve(view().child("breath.breathy"), sway.breathPosiy) * sway.breathForce.y};
    // Dividing by `zoomAdjust` takes the screen's share out of `zoomed`: the sway grows with the
    // chosen zoom, not with the adjustment.
    const double strength = sway.breathForceOverall * state().view.zoomed / state().view.zoomAdjust;
    sway.breath = state().run.assault() ? Point{} : drift * strength;
}

void Scope::recoil() {
    const WeaponState& weapon = state().weapon;
    Clip& curve = view().child("reloadd");
    // Weapons that cool in under 15 show no recoil curve, and the limit also keeps the division
    // from meeting zero. With 10 left of 40, the curve stands at 75.
    if (weapon.cooling_st >= 15 && state().player.alive())
        curve.gotoAndStop(roundHalfUp((weapon.cooling_st - weapon.cooling) * 100 / weapon.cooling_st));

    const Clip& pose = curve.child("boxx");
    state().sway.reload = pose.position() * 2;
    state().sway.reloadScale = pose.scaleX();
    state().sway.reloadRotation = pose.rotation() * 3;
}

void Scope::placeView() {
    const SwayState& sway = state().sway;
    Clip& sight = view();
    if (!state().player.alive()) {
        sight.setPosition(approach(sight.position(), {350, 220}, 0.1));
        sight.setRotation(approach(sight.rotation(), 13, 0.1));
    } else if (state().view.zoomOn && sniper().scaleY() > 3.5) {
        const double scale = sway.reloadScale + 0.17 * (1 - slowmotion());
        sight.setPosition(approach(sight.position(), screenCentre + sway.reload, 0.3));
        sight.setScaleX(approach(sight.scaleX(), scale, 0.2));
        sight.setScaleY(approach(sight.scaleY(), scale, 0.2));
        sight.setRotation((sway.reloadRotation - sight.rotation()) * 0.3);
    } else {
        // The sight grows out of the rifle as the figure comes up.
        sight.setPosition(sniper().position());
        sight.setScale(sniper().scaleY() / scaleAtEye);
        sight.setRotation(0);
    }
}

// Only sets the jolt going. moveSight's steps wear off the flash, the stretch and the jump, and
// Camera::shake works down the shake.
void Scope::kick() {
    state().view.shake = 20;
    state().sway.upset(2.5, 2);
    view().setScaleX(1.5);
    view().moveBy({0, -50});
    Clip& flash = view().child("fire");
    flash.setVisible(true);
    flash.setScale(1);
}

}  // namespace torvane
