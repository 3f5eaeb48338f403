/*
 * Keeps the HUD's marks and arrows on things in the level by turning level positions into screen
 * positions through the camera. update() settles which of them show and places them; followView()
 * then re-places only those left visible, so it relies on update() having set their visibility.
 * The arrow of pointTheWay() is placed by update() alone, and holds still while paused.
 */
#include "gameplay/hud/markers.h"

#include <algorithm>

#include "gameplay/mission.h"

namespace torvane {
namespace {

constexpr double pointingDown = 90;
// Above a person's feet, at scale 1.
constexpr double waistHeight = 75;
constexpr double overheadHeight = 250;

bool strictlyInside(const Rect& box, Point at) {
    return at.x > box.left && at.x < box.right && at.y > box.top && at.y < box.bottom;
}

/// Stands an arrow on a point of the screen, or as near as it may go and turned towards it.
void pointAt(Clip& arrow, Point target) {
    constexpr Rect reach{80, 80, 720, 400};
    // A target at (900, 240) puts the arrow at (720, 240), turned along (180, 0); one at (400,
    // 240) lies inside, so the arrow stands on it and points down.
    const Point at{std::clamp(target.x, reach.left, reach.right),
                   std::clamp(target.y, reach.top, reach.bottom)};
    arrow.setPosition(at);
    arrow.setRotation(strictlyInside(reach, target) ? pointingDown : angleOf(target - at));
}

}  // namespace

void Markers::update() {
    markHint();
    pointAtAlly();
    pointAtAlerted();
    if (!paused()) pointTheWay();
}

void Markers::markHint() {
    const HintState& hint = state().hint;
    Clip& marker = hudPiece("hintTarget");
    marker.setVisible(!paused() && root().userVars.hintActivated != 0 && !hint.hintTarget.empty() &&
                      state().run.playerInControl() && state().view.zoomOn);
    // Rewinding while hidden lets the test for frame 1 below start the animation once at each
    // appearance, not on every frame.
    if (!marker.visible()) return marker.gotoAndStop(1);

    if (marker.currentFrame() == 1) marker.gotoAndPlay(2);
    marker.child("boxx").gotoAndStop(static_cast<int>(hint.hintShoot));
    placeHint();
}

bool Markers::personMarked() const {
    return level().find<Person>(state().hint.hintTarget) != nullptr;
}

void Markers::placeHint() {
    Clip& marker = hudPiece("hintTarget");
    const Clip& target = level().child(state().hint.hintTarget);
    // A person's position is at his feet, so the mark is raised in proportion to his size: by 75 *
    // 0.4 = 30 at scale 0.4. Other targets are marked at their own position.
    const double raise = personMarked() ? waistHeight * target.scaleY() : 0;
    marker.setPosition(mission().camera.toScreen(target.position() - Point{0, raise}));
    marker.setScale(target.scaleY() * state().view.zoomed);
    // A person is framed whole, from his feet to over his head.
    if (Clip* fit = marker.find("boxx.fit")) fit->gotoAndStop(personMarked() ? 2 : 1);
}

void Markers::followView() {
    if (hudPiece("hintTarget").visible() && !state().hint.hintTarget.empty()) placeHint();
    if (hudPiece("ally").visible()) pointAt(hudPiece("ally"), mission().camera.toScreen(state().hud.ally));
    // pointAtAlerted() can clear alertedWho after showing the arrow, so a visible arrow does not
    // prove that there is still a person to look up.
    if (hudPiece("alerted").visible() && state().people.alertedWho != 0) placeAlert();
}

void Markers::pointAtAlly() {
    Clip& arrow = hudPiece("ally");
    arrow.setVisible(state().hud.ally.x != 0 && state().view.zoomOn);
    if (arrow.visible()) pointAt(arrow, mission().camera.toScreen(state().hud.ally));
}

/// Only where an alarm matters: in a fight everybody is alerted.
void Markers::pointAtAlerted() {
    PeopleState& people = state().people;
    const bool stealthy = state().run.sniper() && !people.protectOn && !state().player.energyOn;
    Clip& arrow = hudPiece("alerted");
    arrow.setVisible(people.alertedWho != 0 && state().view.zoomOn && stealthy);
    if (people.alertedWho == 0) return;

    // This goes on with the arrow hidden too, so that a dead person is let go even while zoomOn is
    // false.
    const Person& person = level().person(people.alertedWho);
    if (arrow.visible()) placeAlert();
    // Whoever raised the alarm and is gone or dead leaves it to the next one alerted.
    if (person.currentFrame() == 1 || person.killed()) people.alertedWho = 0;
}

void Markers::placeAlert() {
    Clip& arrow = hudPiece("alerted");
    const Person& person = level().person(state().people.alertedWho);
    pointAt(arrow, mission().camera.toScreen(person.position() - Point{0, overheadHeight * person.scaleY()}));
    // Cancels the arrow's own turn: the two rotations add up to 90, whichever way the arrow
    // points.
    arrow.child("boxx").setRotation(pointingDown - arrow.rotation());
}

void Markers::pointTheWay() {
    Clip& arrow = hudPiece("targett");
    // Hidden first, so that both early returns leave it hidden.
    arrow.setVisible(false);
    if (state().hud.targetWhat.empty() || !state().view.zoomOn) return arrow.stop();

    const Point target = level().child(state().hud.targetWhat).position();
    const Point onScreen = mission().camera.toScreen(target);
    if (strictlyInside({0, 0, screenSize.x, screenSize.y}, onScreen)) return arrow.stop();

    arrow.play();
    arrow.setRotation(angleOf(screenCentre - onScreen));
    arrow.setVisible(target.x > 0 && target.y > 0);
}

}  // namespace torvane
