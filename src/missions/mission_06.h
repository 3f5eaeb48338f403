#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Spare Tire: stop the hunters' car with a shot in a tyre, then tag the bag in its trunk while they change
/// the wheel. The car is the scene's own: its route is the timeline that its four actors share.
class Mission6 final : public LevelScript {
public:
    void expose(Fields& fields) override;

private:
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;
    bool failed() const override;
    PersonLook lookOf(const Person&) const override { return PersonLook::Hunter; }
    void giveHint() override;

    void watchTyres();
    void runStop();
    void letOccupantsOut();
    void steerPassenger();
    void steerDriver();
    void openTrunk(bool open);
    void setFlat(bool flat);
    void drive();

    Clip& body() const;
    bool struck(int actor) const { return aa.actHited[actor] == ActorHit::Hit; }
    bool trunkOpen() const;

    bool carOn = false;
    double carSpeedTop = 8;  ///< Speeds are in frames of the route.
    double carSpeed = 8;
    double carFrame = 1;
    int carTireHited = 0;  ///< The tyre that keeps the car from driving on, or 0.
    bool carTireFixed = true;
    bool carAlerted = false;

    int timerDebug = -2;  ///< The last whole value of the stop's clock.
    int closeTrunkDebugTimer = 3;
    int enemyGotInTimer_1 = 5;
    int enemyGotInTimer_2 = 5;
};

}  // namespace torvane
