/*
 * Runs the tutorial cards and notices of a mission. Each frame a tutorial writes its text, eases
 * its clips towards their places and tests the mission state for what the player was asked to do.
 * Completing one records it as done in the user's variables and closes the overlay. The gauge
 * tutorial also keeps its stage in that record.
 */
#include "story/tutorials.h"

#include "gameplay/measures.h"
#include "shell/widgets/label.h"
#include "stage/random.h"

namespace torvane {
namespace {

constexpr double flight = 0.3;

}  // namespace

void TutorialClip::onCreated() {
    setVisible(false);
    attach("prog", [this] {
        setVisible(true);
        prog();
    });
}

Point TutorialClip::drift() const {
    return {child("moveBoxx.boxx.boxx").x(), child("moveBoxx.boxx").y()};
}

void TutorialClip::complete() {
    progress() = Tutorial::Done;
    LessonOverlay(root()).close();
}

void CardTutorial::onCreated() {
    TutorialClip::onCreated();
    // Must be read before the loop scatters the boxes, since flyCard() steers the card back to
    // this place.
    home_ = child("boxx_1").position();
    for (const char* name : {"boxx_1", "boxx_2"}) {
        if (Clip* box = find(name))
            box->setPosition({random().between(-100, 900), random().between(-100, 580)});
    }
}

void CardTutorial::say(Text text) const {
    write("boxx_1.boxx.txx_*", tx(text, LetterCase::Upper));
}

void CardTutorial::flyCard(Point shift) {
    Clip& card = child("boxx_1");
    card.setPosition(approach(card.position(), home_ + drift() + shift, flight));
    if (Clip* picture = find("boxx")) picture->setPosition(card.position());
}

void CardTutorial::pointAt(Point control, Point from) {
    Clip& mark = child("boxx_2");
    mark.setPosition(approach(mark.position(), control, flight));

    Clip& wedge = child("boxx_3");
    // The wedge starts from where the card stands now, so flyCard() has to run before pointAt() in
    // a frame.
    wedge.setPosition(child("boxx_1").position() + from);
    wedge.setRotation(angleOf(mark.position() - wedge.position()));
    // Measured to the mark as it flies, not to the control, so the wedge's tip stays on the mark
    // all the way.
    wedge.child("boxx").setWidth(distance(wedge.position(), mark.position()));
}

Point CardTutorial::placeOf(std::string_view control) const {
    return root().child("interr.gameplay").child(control).position();
}

void AimTutorial::prog() {
    say(Text::DragToAim);
    flyCard();
    if (shownLongEnough()) complete();
}

void FireTutorial::prog() {
    say(Text::TapToFire);
    flyCard(root().rd.marginTo(Corner::BottomRight));
    pointAt(placeOf("shoot"));
    if (shownLongEnough() && state().shots.bulletsShot > 0) return complete();
    // Closes without complete(), so the lesson is not marked done. The test above returns first,
    // so a shot fired in time still counts when the scope is already down.
    if (!state().view.zoomOn) LessonOverlay(root()).close();
}

void ZoomTutorial::onCreated() {
    CardTutorial::onCreated();
    firstZoom_ = state().view.zoomed;
}

void ZoomTutorial::prog() {
    say(Text::FirstStat);
    flyCard({root().rd.adjustX, 0});
    pointAt(placeOf("zoomBoxx") - Point{20, 100});
    // Compares with the zoom at creation, so a player who zooms and returns to that value before
    // the time is up has still to change it.
    if (shownLongEnough() && state().view.zoomed != firstZoom_) complete();
}

void SlowMotionTutorial::prog() {
    say(Text::HoldToSlowTime);
    write("boxx.boxx_2.txx_*", tx(Text::Hold, LetterCase::Upper));
    flyCard(root().rd.marginTo(Corner::BottomRight));
    pointAt(placeOf("shoot"));
    if (state().run.slowmotion <= 0.5 && state().weapon.cooling > 0) complete();
}

void GaugeTutorial::prog() {
    const bool onSubject =
        state().gauges.gageCercleTypee == (wind() ? BubbleSubject::Flag : BubbleSubject::Person);
    // Read before the next line can change the progress, so the frame that finds the subject still
    // shows the first stage and the second starts one frame later.
    const bool setting = progress() != Tutorial::NotShown;
    if (!setting && onSubject) progress() = Tutorial::Begun;
    // The exchange is reached only in the second stage, and its old value lets the sound play
    // once.
    if (setting && !std::exchange(setting_, true)) root().sfxGo(Sfx::Highlight);
    showStage(setting);
    testMatch(onSubject);
}

void GaugeTutorial::showStage(bool setting) {
    say(setting ? Text::DragGauge : wind() ? Text::AimAtFlag : Text::AimAtTarget);
    label("boxx.title_1").aa.txx = tx(wind() ? Text::WindReading : Text::DistanceReading);
    child("boxx").setVisible(!setting);
    for (const char* name : {"boxx_2", "boxx_3", "boxx_4"}) child(name).setVisible(setting);

    const double adjustX = !setting ? 0 : wind() ? 400 : 300;
    flyCard({adjustX, root().rd.adjustY});
    pointAt(placeOf("gages") + Point{0, wind() ? -35.0 : 35.0}, {-165, 0});
    child("boxx_4").setPosition(child("boxx_2").position());
}

void GaugeTutorial::testMatch(bool onSubject) {
    const Gauge& gauge = wind() ? state().gauges.wind : state().gauges.distance;
    if (!onSubject || !gauge.correct()) {
        // Looking away or losing the match refills the wait, so the gauge must match for an
        // unbroken run of frames with the subject in view.
        onItTimer_ = ticksPerSecond;
    } else if (runOut(onItTimer_)) {
        // With the distance set, the player is reminded to fire.
        if (!wind()) userVars().tuto[Lesson::Fire] = Tutorial::NotShown;
        complete();
    }
}

void NoticeTutorial::prog() {
    label("title_1").aa.txx = tx(title_);
    write("title_2.txx_*", tx(first_) + ' ' + tx(second_));
    setPosition(approach(position(), drift(), 0.05));
    if (!runOut(timer_)) return;
    root().resumeUnlessInPanel();
    complete();
}

}  // namespace torvane
