#pragma once

#include "shell/game_clip.h"

namespace torvane {

class Level;

enum class CarType { PickUp = 1, Van, Saloon };

/// A car_N of the level. It drives from one marker pCar_N to another, brakes, and lets its soldiers out.
class Car final : public GameClip {
public:
    enum class Stade { Driving = 1, Braking, Unloading, Parked };

    Stade stade = Stade::Driving;
    CarType typee = CarType::PickUp;
    int posi = 0;     ///< The marker that it starts from.
    int posiGo = 0;   ///< The marker that it drives to.
    int enemies = 0;  ///< The soldiers still aboard.
    bool ally = false;

    /// Puts it on its first marker, once the record above is filled in.
    void setOff();
    void update(double slowmotion);

    void expose(Fields& fields) override;

private:
    Level& level() const;
    Clip& marker(int number) const;

    void drive();
    void brake(double slowmotion);
    void unload(double slowmotion);
    void roll(double slowmotion);
    int layPatrol();
    void letSoldierOut();

    double timer = 0;
    Point speed;
    int side = 1;
    double scaleDistStart = 0;  ///< The length of the drive.
};

}  // namespace torvane
