/*
 * Sends three cars and then a helicopter, each waiting until the soldiers before it are dead.
 * bringCar enters a stage and spawns its car; follow keeps camera 1 on a vehicle by moving anchor
 * 1 along with it, and handBack returns the view to the player. cover_2 is shown from bringCar
 * until handBack.
 */
#include "missions/mission_05.h"

#include "gameplay/vehicles/helicopter.h"

namespace torvane {
namespace {

enum Stade { Hold, FirstCar, SecondCar, ThirdCar, Lull, Gunship };

// Must match the soldiers aboard in the bringCar calls: 3 + 2 + 3.
constexpr int soldiers = 8;
constexpr double embankmentY = 480;
constexpr int airborne = 120;

}  // namespace

void Mission5::lvlStart() {
    enterStage(Hold, 30);
    child("cover_2").setVisible(false);
}

void Mission5::runStages() {
    if (aa.stade == Hold) {
        takeCamera();
        if (countDown()) bringCar(FirstCar, 1, 2, 1, 3);
    }
    if (aa.stade == FirstCar) {
        runFirstCar();
        if (clearedFrom(300)) bringCar(SecondCar, 5, 6, 2, 2);
    }
    if (aa.stade == SecondCar) {
        countUp();
        showCar(2);
        if (clearedFrom(300)) bringCar(ThirdCar, 3, 4, 1, 3);
    }
    if (aa.stade == ThirdCar) {
        // This clock runs at the pace of slow motion, so it can hold fractions.
        countUp(slowmotion());
        showCar(3);
        if (clearedFrom(310) && slowmotion() == 1) enterStage(Lull);
    }
    if (aa.stade == Lull) {
        countUp();
        if (at(90)) {
            mission().vehicles.helicoSpawn(1, child("car_1").depth() - 1, embankmentY);
            enterStage(Gunship);
        }
    }
    if (aa.stade == Gunship) runHelicopter();
}

void Mission5::bringCar(int stade, int from, int to, int type, int aboard) {
    enterStage(stade);
    child("cover_2").setVisible(true);
    mission().vehicles.carSpawn(from, to, type, aboard);
}

void Mission5::runFirstCar() {
    countUp();
    if (aa.timer >= 3 && aa.timer < 120) follow(child("car_1"), 1);
    playBeats({{.at = 30, .line = 77}, {.at = 70, .line = 78}, {.at = 120, .line = Beat::hush}});
    if (at(45)) startObjective(1);
    if (at(120)) handBack();
    if (at(160)) {
        say(324);
        hush();
    }
}

void Mission5::showCar(int number) {
    // Rounded because of the third car's fractional clock: 49.6 already counts as 50, so the
    // camera isn't taken again around the handover.
    if (aa.timer >= 20 && roundHalfUp(aa.timer) < 50) follow(child(numbered("car", number)), 1.5);
    if (at(50)) handBack();
}

void Mission5::runHelicopter() {
    countUp();
    if (aa.timer >= 2 && aa.timer < airborne) follow(helicopter(), 2);
    playBeats({{.at = 40, .line = 71},
               {.at = 100, .line = 72},
               {.at = 160, .line = 73},
               {.at = 230, .line = 74},
               {.at = 270, .line = Beat::hush}});
    if (at(airborne)) {
        handBack();
        finishObjective(1);
        startObjective(2);
    }
}

void Mission5::follow(const Clip& vehicle, double zoom) {
    takeCamera();
    playBeat({.camera = 1, .zoom = zoom});
    anchor(1).setPosition(vehicle.position());
}

void Mission5::handBack() {
    state().view.camOn = 0;
    giveControl();
    child("cover_2").setVisible(false);
}

// The minimum time matters because the count of living enemies is still zero when the next car has
// just been sent.
bool Mission5::clearedFrom(double time) const {
    return aa.timer >= time && state().people.enemiesAlive <= 0;
}

Helicopter& Mission5::helicopter() const {
    return child<Helicopter>("helico_1");
}

// The stage is tested first, since helico_1 is spawned only on the way into Gunship.
bool Mission5::won() const {
    return aa.stade == Gunship && helicopter().stade >= Helicopter::Stade::LastBlast;
}

bool Mission5::isDecisive(const Shot& shot) {
    return shot.head != 0 && aa.stade >= ThirdCar && state().people.enemiesKilled == soldiers - 1;
}

void Mission5::giveHint() {
    hintBest(1, soldiers, &Person::y);
    if (aa.stade != Gunship || aa.timer < airborne || won()) return;
    const double size = helicopter().scaleY();
    // The offset shrinks with the helicopter: at a scale of 0.5 it is 37.5.
    hintSpot("hintHelico", helicopter().position() - Point{0, 75 * size}, size);
}

}  // namespace torvane
