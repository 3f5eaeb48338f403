/*
 * Times the opening, in which the waves start 50 frames before the player gets control, and has
 * the allies executed once an enemy's x passes that of anchor 1.
 */
#include "missions/mission_04.h"

namespace torvane {

void Mission4::runOpening() {
    takeCamera();
    playBeats({{.at = 2, .camera = 1, .zoom = 1.5},
               {.at = 30, .line = 79},
               {.at = 120, .line = Beat::hush, .camera = 2, .zoom = 0.7}});
    if (at(50)) state().hud.ally = anchor(1).position() + Point{0, -50};
    if (at(100)) startWaves();
    if (at(150)) {
        enterStage(Fight);
        giveControl();
        mission().hud.obGo();
    }
}

void Mission4::steer(Person& enemy) {
    if (enemy.x() > anchor(1).x()) executeAllies(enemy);
}

}  // namespace torvane
