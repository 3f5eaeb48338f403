/*
 * Takes every present person through one pass, finishing each before the next, so later persons
 * already see the earlier ones moved. A marked slot is initialised first, because the steps after
 * it read optional values that only initialising guarantees. Within a pass walking decides whether
 * he moves, attacking relies on that, and the position, size and animation follow. The mission's
 * tallies of people are gathered on the way.
 */
#include "gameplay/persons/persons.h"

#include "gameplay/mission.h"

namespace torvane {

void Persons::update() {
    LoopTrace& trace = root().trace;
    trace.enter("Enemies");
    PeopleState& people = state().people;
    // These two tallies are rebuilt on each pass and are complete only after the loop. The number
    // killed adds up over the mission instead.
    people.enemiesAlive = 0;
    people.enemiesAlerted = 0;
    for (int number = 1; number <= people.enemiesMax; ++number) {
        Person& person = level().person(number);
        if (!person.present()) continue;
        if (person.resett) initialise(person, number);
        trace.enter("Enemies / Visible");
        cull(person);
        trace.enter("Enemies / Dead");
        countLifeAndDeath(person);
        trace.enter("Enemies / Lighted");
        lightAtEdges(person);
        trace.enter("Enemies / Falling");
        fall(person);
        trace.enter("Enemies / Swap Depth");
        vault(person);
        trace.enter("Enemies / Moving");
        walk(person);
        trace.enter("Enemies / PosiOn");
        signalStanding(person);
        stayAware(person);
        trace.enter("Enemies / Attack");
        attack(person);
        // attack() runs before this, so a shot leaves from where he stood at the start of the
        // pass.
        move(person);
        trace.enter("Enemies / Scale");
        scaleWithDepth(person);
        trace.enter("Enemies / Anims");
        animate(person);
    }
}

bool Persons::checkAvailablePosi(const Person& person, int waypoint) const {
    for (int number = 1; number <= state().people.enemiesMax; ++number) {
        const Person& other = level().person(number);
        if (&other != &person && other.active() && other.posi == waypoint) return false;
    }
    return true;
}

void Persons::checkDepth(Person& person) {
    person.setDepth(level().waypoint(person.posi).depth());
}

void Persons::initialise(Person& person, int number) {
    // Members not named here return to their defaults. That includes animNbB, so animate() builds
    // a new clip for whoever has come in.
    static_cast<PersonLife&>(person) = {.energy = 100, .attackTimer = random().between(150, 240)};
    person.resett = false;
    person.nb = number;
    // Only unset values are filled in. They stay set afterwards, so a slot reused through
    // reenter() keeps the side and distance drawn the first time.
    if (!person.posiTimer) person.posiTimer = graph()[person.posi].wait;
    if (!person.side) person.side = random().chance(0.5) ? 1 : -1;
    if (!person.gageHandicapY) person.gageHandicapY = state().gauges.distance.gageHandicap;
    if (person.weapon == Arms::SingleShots || person.weapon == Arms::Bursts) {
        // Bursts means three shots with a cooling of 3 between them, SingleShots one shot with a
        // cooling of 7.
        person.attackShots_st = person.weapon == Arms::Bursts ? 3 : 1;
        person.cooling_st = person.weapon == Arms::Bursts ? 3 : 7;
    }

    const Clip& marker = level().waypoint(person.posi);
    person.setPosition(marker.position());
    // A mirrored marker reverses the side: a scaleX of -0.8 with side -1 gives 0.8, facing right.
    // The size below drops the sign.
    person.setScaleX(marker.scaleX() * *person.side);
    person.setScaleY(std::abs(marker.scaleX()));
    checkDepth(person);
}

void Persons::cull(Person& person) {
    const ScreenFit& fit = root().rd;
    const Point feet = mission().camera.toScreen(person.position());
    // Height on screen grows with both size and zoom: 226 * 0.5 * 2 puts the top 226 above the
    // feet. The view is tested against feet and top together, so somebody whose feet are below the
    // edge still shows.
    const double top = feet.y - Person::fullHeight * person.scaleY() * state().view.zoomed;
    const Rect view = Rect{-50, -50, 850, 630}.inflated(std::max(fit.adjustX, fit.adjustY));
    const bool inView =
        feet.x >= view.left && feet.x <= view.right && feet.y >= view.top && top <= view.bottom;
    // The bullet camera does without the goggles, but has to show whom it is flying at.
    const bool lit = !state().scenery.night() || state().bulletCamera.slowbulletOn ||
                     level().child("nightvision_2").visible();
    // Culling by position applies only while zoomed in; darkness hides people either way.
    person.setVisible((inView || !state().view.zoomOn) && lit);
}

void Persons::countLifeAndDeath(Person& person) {
    if (person.alive()) {
        if (!person.ally) ++state().people.enemiesAlive;
    } else if (!person.dead) {
        // The timer still holds its starting value only on the first pass after a death, so each
        // death counts once. The count must therefore come before runOut() touches the timer.
        if (person.deadTimer == PersonLife{}.deadTimer) ++state().people.enemiesKilled;
        person.dead = runOut(person.deadTimer);
    }
}

void Persons::lightAtEdges(Person& person) {
    if (!state().people.lightedActivated) return;
    constexpr double band = 80;
    // Lights the living within 80 of the level's left or right end. The tint is written on every
    // pass, so it goes away when he walks off or dies.
    person.lighted = person.alive() && (person.x() <= band || person.x() >= levelSize.x - band);
    person.child("anims").setTint(person.lighted ? ColorTransform::offset(50, 50, 50) : ColorTransform{});
}

void Persons::stayAware(Person& person) {
    if (!person.alerted) return;
    PeopleState& people = state().people;
    if (person.alive()) {
        ++people.enemiesAlerted;
        // Only the first to notice is recorded, so the alert flashes once until alertedWho is 0
        // again.
        if (people.alertedWho == 0) {
            people.alertedWho = person.nb;
            mission().hud.flashAlert();
        }
    }
    if (person.posiHide == 0) {
        // One random spot is tried per pass, and an unsuitable one just leaves the choice to the
        // next pass. leave() uses up the result.
        const int spot = random().pick(1, Waypoint::lastHidingSpot);
        if (spot != person.posi && graph()[person.posi].hidingSpots[spot]) person.posiHide = spot;
    }
    if (people.protectOn && person.ally && person.alive() && runDown(person.allyCrouchTimer, slowmotion())) {
        person.allyCrouchTimer = random().between(90, 180);
        // Draws from Upright to Crouching, leaving out Prone, which has no sideways aim.
        person.willCrouch = static_cast<Stance>(random().pick(1, 3));
    }
}

}  // namespace torvane
