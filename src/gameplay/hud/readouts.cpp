/*
 * Copies the state of the controls, the player and the weapon into the HUD's clips each frame. The
 * magazine is refreshed even while paused; the bars and the blood hold still until play resumes.
 * splashBlood() throws the splash to full strength at once, and settleBlood() eases it back over
 * the following frames.
 */
#include "gameplay/hud/readouts.h"

#include <algorithm>

#include "gameplay/mission.h"
#include "stage/random.h"
#include "stage/text_field.h"

namespace torvane {

void Readouts::update() {
    showMagazine();
    if (paused()) return;
    showHeat();
    showEnergy();
    settleBlood();
}

void Readouts::showHeat() {
    constexpr double fullBar = 180;
    constexpr double overheated = 178;
    const double heat = state().controls.slowmotionCooling;
    Clip& bar = hudPiece("slowmotionCooling");
    bar.setVisible(heat > 0);
    bar.gotoAndStop(heat < overheated ? 1 : 2);
    // Heat 90 fills half the bar; the clamp keeps heat above 180 from stretching it.
    bar.child("boxx.boxx").setScaleX(std::clamp(heat / fullBar, 0.0, 1.0));
}

/// The bar shows once the stamina counter has gone.
void Readouts::showEnergy() {
    constexpr double pointWidth = 13;
    const PlayerState& player = state().player;
    Clip& bar = hudPiece("energy");
    bar.setVisible(player.energyOn && player.alive() && state().hud.staminaTimer <= 0);

    const double energy = bar.visible() ? player.energy : 0;
    bar.child("boxx").gotoAndStop(roundHalfUp(energy + 1));
    // Each point of energy moves the bar 6.5 to the left, half a point's width, so a row that
    // grows to the right stays centred: 10 points move it by 65.
    bar.setX(mission().zones().layout.energy.x - energy * pointWidth / 2);
}

void Readouts::showMagazine() {
    constexpr int mostWithoutCount = 20;
    const WeaponState& weapon = state().weapon;
    Clip& magazine = hudPiece("mag");
    magazine.gotoAndStop(weapon.magCapacity + 1);

    int rounds = weapon.mag;
    if (weapon.beingReloaded()) {
        // The rounds shown rise as the timer falls: with a capacity of 10 and a reload time of 60,
        // 30 left on the timer shows 5 rounds, which is frame 6.
        rounds =
            roundHalfUp((weapon.reloadTime - weapon.reloadingTimer) * weapon.magCapacity / weapon.reloadTime);
        magazine.setPosition(approach(magazine.position(), {400, 208}, 0.5));
    } else {
        magazine.setPosition(approach(magazine.position(), mission().zones().layout.magazine, 0.3));
    }
    magazine.child("boxx").gotoAndStop(rounds + 1);

    auto& count = magazine.child<TextField>("txx");
    count.setVisible(weapon.mag > mostWithoutCount);
    count.setText(count.visible() ? 'x' + std::to_string(weapon.mag) : "");
}

void Readouts::splashBlood() {
    Clip& splash = overlay().child("blood.boxx");
    splash.setAlpha(1);
    splash.setScaleX(2);

    Clip& art = splash.child("boxx");
    // The mirroring is done on the inner clip, because settleBlood() eases the outer one's scale
    // to 1 and would undo it there.
    random().chance(0.5) ? art.setScaleX(-art.scaleX()) : art.setScaleY(-art.scaleY());
}

/// A splash fades to the level of the damage taken so far.
void Readouts::settleBlood() {
    Clip& blood = overlay().child("blood");
    blood.setVisible(state().player.energyOn && !state().bulletCamera.slowbulletOn);
    if (!blood.visible()) return;

    Clip& splash = blood.child("boxx");
    // At full energy the splash fades out entirely; at half energy it settles at 0.5.
    splash.setAlpha(approach(splash.alpha(), 1 - state().player.energy / PlayerState::fullEnergy, 0.1));
    splash.setScaleX(approach(splash.scaleX(), 1, 0.05));
    splash.setScaleY(approach(splash.scaleY(), 1, 0.05));
}

}  // namespace torvane
