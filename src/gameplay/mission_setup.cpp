/*
 * Brings a mission from a bare level number to a playable scene. enter() clears the shared mission
 * state, writes the mode and the level's settings into it, builds the level and counts its pieces.
 * The dressing, the weapon pictures and the HUD come after that, because they look into the level
 * or read what the state now holds. Only at the end does it start the level itself and attach the
 * gameplay step.
 */
#include "gameplay/mission.h"
#include "shell/pieces/figure.h"
#include "shell/text/unicode.h"
#include "shell/weapon_picture.h"
#include "shell/widgets/caption.h"

namespace torvane {
namespace {

// Probes the numbers 1, 2, 3 and so on and stops at the first gap. Pieces numbered 1, 2 and 4 give
// 2, and piece 4 is then out of reach of every loop bounded by this count.
int countFamily(const Clip& level, std::string_view family) {
    int count = 0;
    while (level.find(numbered(family, count + 1))) ++count;
    return count;
}

// Shifts each clip from wherever it stands now, so a second call with the same offset moves it
// twice as far.
void moveAll(const Clip& owner, std::initializer_list<std::string_view> names, Point offset) {
    for (const std::string_view name : names) owner.child(name).moveBy(offset);
}

}  // namespace

void Mission::enter() {
    const int number = root().lvl;
    settings_ = &settingsOf(number);
    // Wipes everything the last mission left, so it has to come before the mode, the settings and
    // the waypoints are written.
    state() = {};
    state().run.mode = lvlWp(number);
    root().trace.restart("Level Design / Settings");
    settings_->applyTo(state());
    root().music = Music{settings_->music};
    root().dialOn = 0;
    // The hint is remembered under the number of its level. Entering that level again keeps it,
    // while entering another resets it to 0.
    if (userVars().hintActivated != number) userVars().hintActivated = 0;
    userVars().lvlLastPosi = number;
    root().mTouch.restart();
    root().pressed = false;

    gun.equip();
    // Must precede countPieces() and dressRifleman(), which both search through level_.
    makeLevel();
    countPieces();
    state().run.assault() ? dressRifleman() : dressSniper();
    showWeapon();
    pinHud();
    camera.zoomCheck();
    scope.setUp();
    enemyShots.setUp();
    effects.setUp();
    hud.setUp();
    controlDisplay.update();

    level_->lvlStart();
    attach("gameplay", [this] { gameplay(); });
    placeTraceLabels();
}

/// Out of sight, unless the developers' aids are on. They share a plate.
void Mission::placeTraceLabels() const {
    Clip& plate = *root().child("tracePtTxx").parent();
    plate.setPassThrough(true);
    if (root().testing()) return plate.setPosition(root().rd.marginTo(Corner::BottomLeft));
    // Relative to the plate's own place, unlike the corner position used while testing.
    plate.moveBy({0, -1000});
}

// Besides adding the level, this has layOut() work on the waypoint graph in the state, which the
// persons follow later. The graph belongs to the state that enter() has just cleared.
void Mission::makeLevel() {
    level_ = &root().child("cnt").add<Level>(numbered("lvl", root().lvl), "lvl");
    level_->setDepth(0);
    level_->stop();
    layOut(root().lvl, *level_, state().people.posi, random());
}

void Mission::countPieces() {
    SceneryState& scenery = state().scenery;
    scenery.wallsMax = countFamily(*level_, "wall");
    scenery.actCustoms = countFamily(*level_, "act");
    scenery.infoMax = countFamily(*level_, "info");
    scenery.flareMax = countFamily(*level_, "flare");
    scenery.fireMax = countFamily(*level_, "fire");
    scenery.flagMax = countFamily(*level_, "flag");
    scenery.waterSpotMax = countFamily(*level_, "waterSpot");
    state().people.enemiesMax = countFamily(*level_, "e");
    // Both fields get the same count, so the stock starts out full.
    state().special.shootoutBeersMax = state().special.shootoutBeers = countFamily(*level_, "beer");

    // Numbers run from 1 to the count inclusive, as countFamily() probed them, so child() is only
    // asked for walls that were found.
    for (int number = 1; number <= scenery.wallsMax; ++number)
        level_->child(numbered("wall", number)).child("hitt").setVisible(false);
}

// Returns the new picture so that a caller may go on to size and place it, as showWeapon() does.
Clip& Mission::addWeapon(Clip& holder) const {
    Clip& picture = addWeaponPicture(holder, state().weapon.wpUsed);
    dressMissionWeapon(picture, userVars().wp[state().weapon.wpUsed]);
    return picture;
}

void Mission::dressSniper() {
    putOn(root().child("vorlanAim"),
          {userVars().hat[Member::Vorlan].worn, userVars().clothes[Member::Vorlan].worn});
}

void Mission::dressRifleman() {
    level_->child("bram").gotoAndStop(2);
    level_->dress("bram", Member::Bram);
    addWeapon(level_->child("bram.anim.wp"));
}

void Mission::showWeapon() {
    const Clip& group = root().child("interr.gameplay");
    Clip& picture = addWeapon(group.child("wpBoxx"));
    // The minus sign mirrors the picture; both axes shrink to 0.36 of full size.
    picture.setScaleX(-0.36);
    picture.setScaleY(0.36);
    // Width and height are read after the two scale calls, so keep that order. A width of 200 and
    // a height of 80 give the offset (-120, 53).
    centreWeapon(picture, {-picture.width() / 2 - 20, picture.height() / 2 + 13});

    Clip& name = group.child("wpName");
    name.gotoAndStop(root().txType());
    writeStyled(name, "txx_*", root().txType(), toUpper(weaponTable(state().weapon.wpUsed).name));
}

// Mixes two kinds of placement. Clips given to moveAll() and the slider's label shift from where
// they stand, so running this twice on the same overlay would push them too far, while the
// setPosition() calls can be repeated.
void Mission::pinHud() {
    const ScreenFit& fit = root().rd;
    const Clip& overlay = root().child("interr");
    fit.frame(overlay.child("fx"));
    fit.cover(overlay.child("blood"));
    overlay.child("slowmotion").setScale(fit.bgScale);
    moveAll(overlay, {"ob", "gameplay.stars"}, fit.marginTo(Corner::TopLeft));

    const Clip& group = overlay.child("gameplay");
    moveAll(group, {"staminaBoxx"}, fit.marginTo(Corner::BottomLeft));  // Clear of the scope's marks.
    moveAll(group, {"wpBoxx", "wpName"}, fit.marginTo(Corner::TopRight));
    group.child("mireeAssault").setVisible(false);

    group.child("hints").setPosition(zones().assistanceButton());
    group.child("gages").setPosition(zones().gauges());
    Clip& slider = group.child("zoomBoxx");
    slider.setPosition(zones().zoomSlider());
    slider.setScaleX(zones().layout.zoomSliderAcross);
    // The limit's label is set smaller with the slider, not squeezed, about the middle of its box.
    Clip& label = slider.child("limitBoxx.txx");
    const double across = zones().layout.zoomSliderAcross;
    // The slider already narrows the label by this factor in x, so the same factor in y keeps the
    // letters in proportion. With a factor of 0.8 and a centre at 10, scaling alone would lift the
    // centre to 8, and the next line adds back 10 * 0.2 = 2.
    label.setScaleY(across);
    label.setY(label.y() + label.localBounds().centre().y * (1 - across));
    group.child("reloadd").setPosition(zones().reloadButton());
    group.child("nightvision").setPosition(zones().nightVisionButton());
    group.child("shoot").setPosition(zones().triggerButton());
    group.child("energy").setPosition(zones().layout.energy);
    group.child("mag").setPosition(zones().layout.magazine);
    group.child("mag").setScale(zones().layout.magazineScale);
    group.child("slowmotionCooling").setPosition(zones().layout.heat);
}

}  // namespace torvane
