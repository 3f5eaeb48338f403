#pragma once

#include "shell/mission/waypoint_graph.h"

namespace torvane {

/// The persons of the level, taken together.
struct PeopleState {
    WaypointGraph posi;
    bool protectOn = false;         ///< The two sides fire at each other, and nobody at the player.
    bool lightedActivated = false;  ///< Persons at the level's side edges are brightened.
    double hittSize = 1;            ///< The scale of their heads' hit shapes.

    int enemiesMax = 0;      ///< The level's slots e_N.
    int enemiesAlive = 0;    ///< Allies do not count.
    int enemiesAlerted = 0;  ///< Allies count.
    int enemiesKilled = 0;   ///< Allies count.
    int alertedWho = 0;      ///< The person that the alert arrow marks, or 0.
    int enBullet_nb = 1;

    void expose(Fields& fields);
};

struct VehicleState {
    int carMax = 0;
    int helicoMax = 0;
    int car_nb = 1;
    int helico_nb = 1;
    int en_nb = 1;    ///< The slot of the next soldier to leave a car.
    int posi_nb = 1;  ///< The first of the three waypoints that he will be given.

    void expose(Fields& fields);
};

/// How many of each numbered piece the level has, and the state of the effect pools and the night.
struct SceneryState {
    int wallsMax = 0;
    int actCustoms = 0;
    int infoMax = 0;
    int flareMax = 0;
    int fireMax = 0;
    int flagMax = 0;
    int waterSpotMax = 0;

    int blood_nb = 1;
    int part_nb = 1;
    int smoke_nb = 1;
    int explosion_nb = 1;
    double smokeWindX = 0;

    double nightvision = 0;  ///< Not 0 on a night level.
    bool nightvisionOn = true;

    bool night() const { return nightvision != 0; }

    void expose(Fields& fields);
};

/// Gives the slot of a pool whose turn it is, and moves the pool's counter on.
inline int takeTurn(int& counter, int poolSize) {
    const int slot = counter;
    counter = counter % poolSize + 1;
    return slot;
}

}  // namespace torvane
