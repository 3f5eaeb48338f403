#include "gameplay/vehicles/vehicles.h"

namespace torvane {

void Vehicles::update() {}

void Vehicles::carSpawn(int, int, int, int, bool) {}

void Vehicles::helicoSpawn(int, int, double) {}

bool Vehicles::hitHelicopter(int, double) {
    return false;
}

}  // namespace torvane
