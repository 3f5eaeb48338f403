/*
 * Turns raw touches into aim, zoom, button presses and shots, all kept in the mission's shared
 * state. The right-hand side has one owner at a time, activatedButton: a control claims it, and it
 * normally stays taken until no finger is down on that side. Separate holder fields remember which
 * finger, counted from 1, works a control, with 0 for none. Because claiming happens while the
 * zones are being read, the order in which the methods are called decides who wins.
 */
#include "gameplay/controls/controls.h"

#include <algorithm>

#include "gameplay/mission.h"

namespace torvane {
namespace {

constexpr int framesToSlowMotion = 8;
constexpr double slowestMotion = 0.1;
constexpr double heatThatShakes = 120;
constexpr double mostHeat = 178;

}  // namespace

// A right-hand touch that no control has claimed by the second call locks that side, so a finger
// that lands beside the buttons and slides onto one does not press it. The lock, like any
// ownership, ends here once no finger is down on the right.
void Controls::lockStrayTouches() {
    const bool anyOnTheRight = std::ranges::any_of(root().mTouch, [](const Touch& touch) {
        return touch.down() && touch.posi.x >= TouchZones::rightHandEdge;
    });
    if (!anyOnTheRight) {
        controls().activatedButton = Control::None;
        controls().activatedButtonTimer = 0;
    } else if (controls().activatedButton == Control::None && ++controls().activatedButtonTimer >= 2) {
        controls().activatedButton = Control::Locked;
    }
}

/// Gives the right-hand touches to a control if nothing has them.
bool Controls::claim(Control control) {
    // This refuses even the present owner. A finger that slides off a button and back therefore
    // cannot take it again until the ownership has been released.
    if (controls().activatedButton != Control::None) return false;
    controls().activatedButton = control;
    return true;
}

void Controls::readAssistanceButton() {
    int& holder = controls().mirelButton;
    for (int finger = 1; finger <= Touches::last; ++finger) {
        const Touch& touch = root().mTouch[finger];
        if (touch.down() && mission().zones().assistance().contains(touch.posi)) {
            if (claim(Control::Assistance)) holder = finger;
        } else if (holder == finger) {
            // Both sliding off and lifting give up the button, but only lifting opens the
            // assistance.
            holder = 0;
            if (!touch.down()) mission().hud.openAssistance();
        }
    }
}

bool Controls::mayAim(int finger) const {
    const Touch& touch = root().mTouch[finger];
    const GaugeState& gauges = state().gauges;
    if (!touch.down() || state().bulletCamera.slowbulletOn) return false;
    // Fingers that already turn a gauge or hold the zoom must not move the aim as well.
    if (finger == gauges.wind.draggingGage || finger == gauges.distance.draggingGage) return false;
    if (finger == controls().zoomButton) return false;
    if (gauges.inPlay() && mission().zones().gaugeCorner().contains(touch.posi)) return false;
    return mission().zones().drag().contains(touch.posi);
}

void Controls::dragAim() {
    if (!state().player.alive()) return;
    ViewState& view = state().view;
    int& dragging = controls().draggingActivated;
    for (int finger = 1; finger <= Touches::last; ++finger) {
        Touch& touch = root().mTouch[finger];
        // The first finger allowed to aim keeps the aim until it lifts. If it strays into a barred
        // area the aim pauses, but no other finger can take over.
        if ((dragging == 0 || dragging == finger) && mayAim(finger)) {
            view.mousePosi = view.mousePosi + (touch.posi - touch.posiLast) * view.dragFactor();
            dragging = finger;
        }
        if (dragging == finger && !touch.down()) dragging = 0;
        // The last position is stored for fingers that do not aim too; otherwise the aim would
        // jump by the whole distance moved before a finger began to drag.
        touch.posiLast = touch.posi;
    }
    view.mousePosi = {std::clamp(view.mousePosi.x, 0.0, screenSize.x),
                      std::clamp(view.mousePosi.y, 0.0, screenSize.y)};
}

void Controls::readZoomSlider() {
    ViewState& view = state().view;
    int& holder = controls().zoomButton;
    // Leaving the slider does not end the drag; lifting the finger or losing control of the player
    // does.
    if (holder != 0 && (!root().mTouch[holder].down() || !state().run.playerInControl())) holder = 0;

    const Control owner = controls().activatedButton;
    if (state().run.playerInControl() && state().run.sniper() &&
        (owner == Control::None || owner == Control::Zoom)) {
        for (int finger = 1; finger <= Touches::last; ++finger) {
            const Touch& touch = root().mTouch[finger];
            const bool onSlider = touch.down() && mission().zones().zoom(view.zoomMax).contains(touch.posi);
            // If several fingers are on the slider, the highest number wins. The aiming finger is
            // left out, so that it can cross the slider without zooming.
            if (onSlider && finger != controls().draggingActivated) holder = finger;
        }
    }
    controls().zoomDragOn = holder != 0;
    if (holder == 0) return;

    controls().activatedButton = Control::Zoom;
    state().shots.gunHasBeenZoomed = true;
    const double reach = TouchZones::zoomSliderReach;
    // The share is 0 at reach before the slider's centre, 0.5 at the centre and 1 at reach beyond
    // it.
    const double share =
        (root().mTouch[holder].posi.y - mission().zones().zoomSlider().y + reach) / (2 * reach);
    // The upper bound needs a zoomMin below 4. With a zoomMin of 1 and a zoomMax of 3, a finger at
    // the centre gives 1 + 3 * 0.5 = 2.5. zoomCheck has to follow, as the view's zoom has just
    // changed.
    view.zoom = view.zoomMin + view.zoomMax * std::clamp(share, 0.0, view.zoomMax / (4 - view.zoomMin));
    mission().camera.zoomCheck();
}

/// A button acts when its finger lifts. Any finger but the aiming one cancels it by being down elsewhere.
bool Controls::released(Control control, const Rect& zone, int& holder) {
    // The holder is cleared both by its own finger leaving and by another finger being down
    // outside the zone, so a later lift no longer counts. The aiming finger is skipped, which lets
    // the player press buttons while aiming.
    bool lifted = false;
    for (int finger = 1; finger <= Touches::last; ++finger) {
        const Touch& touch = root().mTouch[finger];
        if (finger == controls().draggingActivated) continue;
        if (touch.down() && zone.contains(touch.posi)) {
            if (claim(control)) holder = finger;
        } else if (touch.down() || holder == finger) {
            lifted = lifted || !touch.down();
            holder = 0;
        }
    }
    return lifted;
}

void Controls::readReloadButton() {
    WeaponState& weapon = state().weapon;
    if (!state().run.playerInControl() || weapon.reloading != Reloading::Ready) return;
    const bool pressed = released(Control::Reload, mission().zones().reload(), controls().reloadFromPressed);
    // A press with a full magazine is used up without starting a reload.
    if (pressed && weapon.mag < weapon.magCapacity) weapon.reloading = Reloading::Asked;
}

void Controls::readNightVisionButton() {
    if (!state().run.playerInControl()) return;
    SceneryState& scenery = state().scenery;
    // The button is read before the test for night, so by day a touch in its zone still claims the
    // right-hand side.
    const bool pressed =
        released(Control::NightVision, mission().zones().nightVision(), controls().nightvisionPressed);
    if (!pressed || !scenery.night()) return;
    scenery.nightvisionOn = !scenery.nightvisionOn;
    root().sfxGo(scenery.nightvisionOn ? Sfx::NightVisionOn : Sfx::NightVisionOff);
}

/// The finger in the trigger zone, which then owns the right-hand touches; 0 if there is none.
int Controls::fingerOnTrigger() {
    // Asking has an effect: a finger found in the zone takes the ownership, so holdSlowMotion
    // claims the trigger as well as triggerReleased.
    if (controls().activatedButton != Control::None && controls().activatedButton != Control::Trigger)
        return 0;
    for (int finger = Touches::last; finger >= 1; --finger) {
        const Touch& touch = root().mTouch[finger];
        if (!touch.down() || !mission().zones().trigger().contains(touch.posi)) continue;
        controls().activatedButton = Control::Trigger;
        return finger;
    }
    return 0;
}

void Controls::holdSlowMotion() {
    double& slowmotion = state().run.slowmotion;
    controls().slowmotionPressed = false;
    if (!state().run.playerInControl()) {
        // Without player control the motion is not eased: it stops for the slow bullet and
        // otherwise runs at full speed at once.
        slowmotion = state().bulletCamera.slowbulletOn ? 0 : 1;
    } else if (fingerOnTrigger() == 0) {
        controls().pressedTimer = 0;
        // Letting go restores 0.1 per call, so full recovery from the slowest motion takes about
        // nine.
        slowmotion = std::min(slowmotion + 0.1, 1.0);
    } else if (++controls().pressedTimer >= framesToSlowMotion && state().run.sniper() &&
               state().view.zoomOn) {
        controls().slowmotionPressed = true;
        // The sound marks the start from full speed; holding again before the motion has recovered
        // stays silent. The exact comparison works because recovery is capped at 1.0.
        if (slowmotion == 1) root().sfxGo(Sfx::SlowMotion);
        slowmotion = std::max(slowmotion - 0.05, slowestMotion);
    }
    heatSlowMotion();
}

void Controls::heatSlowMotion() {
    double& heat = controls().slowmotionCooling;
    if (!controls().slowmotionPressed) {
        heat = std::max(heat - 0.25, 0.0);
        return;
    }
    // A steadier weapon heats more slowly: a stability of 5 adds 0.8 per call, which reaches the
    // shaking point after about 150 calls.
    heat += 1.1 - state().weapon.stability * 0.06;
    // Shake grows with the excess, so a heat of 150 gives 65. Taking the larger value keeps a
    // stronger shake that is already there.
    if (heat >= heatThatShakes)
        state().view.shake = std::max(state().view.shake, (heat - heatThatShakes) * 65 / 30);
    // The cap bounds the recovery: from 178 at 0.25 per call, heat is back at 120 after 232 calls.
    heat = std::min(heat, mostHeat);
}

bool Controls::triggerPulled() {
    return state().run.assault() ? pressFires() : triggerReleased();
}

bool Controls::pressFires() const {
    // The rifle listens to the first finger alone, and not while it is on the reload or pause
    // button.
    const Touch& pointer = root().mTouch[1];
    const TouchZones zones = mission().zones();
    if (!root().pressed && !pointer.tapped()) return false;
    return !zones.reload().contains(pointer.posi) && !zones.pause().contains(pointer.posi);
}

bool Controls::triggerReleased() {
    ControlState& controls = state().controls;
    if (const int finger = fingerOnTrigger()) {
        controls.mTouchFor_shooting = finger;
        // While a finger rests on the trigger the shot is merely armed, and a zoom drag keeps it
        // from being armed.
        controls.fromPressed = !controls.zoomDragOn;
        return false;
    }
    // Both values are cleared as they are read, so one press gives at most one shot.
    const int finger = std::exchange(controls.mTouchFor_shooting, 0);
    const bool armed = std::exchange(controls.fromPressed, false);
    // A finger that is still down but no longer on the trigger has slid off, which cancels the
    // shot.
    const bool slidOut = finger != 0 && root().mTouch[finger].down();
    if (slidOut) {
        // The side is given back at once here, without waiting for the finger to lift.
        if (controls.activatedButton == Control::Trigger) controls.activatedButton = Control::None;
        if (state().view.shake > 6) state().view.shake = 0;
    }
    return armed && !slidOut;
}

}  // namespace torvane
