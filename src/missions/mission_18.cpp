/*
 * Scripts the opening, which shows the allies' marker, starts the waves and then lets the speech
 * run on over them, and corrects each guard's waits, exit and flank attack.
 */
#include "missions/mission_18.h"

namespace torvane {
namespace {

constexpr double longestWait = 90;
constexpr int firstFlank = 13;
constexpr int officeDoor = 17;
/// Left of this, a guard at the door has gone in.
constexpr double doorPost = 995;

}  // namespace

void Mission18::runOpening() {
    if (at(1)) takeCamera();
    if (at(2)) {
        state().hud.ally = waypoint(marshalsPost).position() + Point{5, -65};
        mission().hud.obGo();
        giveControl();
    }
    if (at(3)) startWaves();
    playBeats({{.at = 30, .line = 132},
               {.at = 60, .line = 133},
               {.at = 150, .line = 130},
               {.at = 225, .line = 131},
               {.at = 325, .line = Beat::hush}});
}

void Mission18::steer(Person& enemy) {
    if (enemy.posiTimer > longestWait) enemy.posiTimer = longestWait;
    // Once person 1 is killed, guards short of the door stop waiting and press on.
    if (person(1).killed() && enemy.posi < officeDoor) enemy.posiTimer = 0;
    if (enemy.posiOn == officeDoor && enemy.x() < doorPost) enemy.setPresent(false);
    // A guard who has passed the marshals on the flank turns back to shoot them.
    if (enemy.posiOn >= firstFlank && enemy.x() > waypoint(marshalsPost).x()) {
        enemy.face(-1);
        executeAllies(enemy);
    }
}

}  // namespace torvane
