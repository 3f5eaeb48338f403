/*
 * Brings cars and helicopters into the level and runs them. A clip's name carries its number, so
 * update finds the vehicles by counting from 1 to carMax or helicoMax. A spawn creates the clip,
 * fills in its record and only then calls setOff, because that places the vehicle by what the
 * record says.
 */
#include "gameplay/vehicles/vehicles.h"

#include "gameplay/level.h"
#include "gameplay/vehicles/car.h"
#include "gameplay/vehicles/helicopter.h"

namespace torvane {

void Vehicles::update() {
    root().trace.enter("Cars");
    for (int number = 1; number <= state().vehicles.carMax; ++number) {
        level().child<Car>(numbered("car", number)).update(slowmotion());
    }
    root().trace.enter("Helicopters");
    for (int number = 1; number <= state().vehicles.helicoMax; ++number) {
        level().child<Helicopter>(numbered("helico", number)).update(slowmotion());
    }
}

void Vehicles::carSpawn(int from, int to, int type, int soldiers, bool ally) {
    // The number is used for the name and then moved on. carMax has to grow with it, or update
    // would stop short of the new car.
    auto& car = level().add<Car>(numbered("Car", type), numbered("car", state().vehicles.car_nb++));
    ++state().vehicles.carMax;
    car.typee = static_cast<CarType>(type);
    car.posi = from;
    car.posiGo = to;
    car.enemies = soldiers;
    car.ally = ally;
    car.setOff();
    // An allied car leaves this flag as it was, while a helicopter sets it on every spawn.
    if (!ally) state().player.energyOn = true;
}

void Vehicles::helicoSpawn(int marker, int crashDepth, double crashPosiY) {
    auto& helicopter = level().add<Helicopter>("Helico", numbered("helico", state().vehicles.helico_nb++));
    ++state().vehicles.helicoMax;
    helicopter.posiStart = marker;
    helicopter.crashDepth = crashDepth;
    helicopter.crashPosiY = crashPosiY;
    helicopter.setOff();
    state().player.energyOn = true;
}

bool Vehicles::hitHelicopter(int number, double power) {
    return level().child<Helicopter>(numbered("helico", number)).takeHit(power);
}

}  // namespace torvane
