#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

class Person;

/// Runs the persons of the level, each through all his steps before the next.
class Persons : MissionPart {
public:
    using MissionPart::MissionPart;

    void update();

    /// Whether a waypoint is free for `person`: nobody else alive stands on it or is heading for it.
    bool checkAvailablePosi(const Person& person, int waypoint) const;
    /// Draws a person at the depth of his waypoint's marker.
    void checkDepth(Person& person);

private:
    WaypointGraph& graph() const { return state().people.posi; }

    // persons.cpp
    void initialise(Person& person, int number);
    void cull(Person& person);
    void countLifeAndDeath(Person& person);
    void lightAtEdges(Person& person);
    void stayAware(Person& person);

    // walking.cpp
    void fall(Person& person);
    void vault(Person& person);
    void walk(Person& person);
    void stride(Person& person, Point toMarker);
    void stand(Person& person);
    void leave(Person& person);
    void signalStanding(Person& person);
    void move(Person& person);
    void scaleWithDepth(Person& person);

    // attack.cpp
    void attack(Person& person);
    void startBurst(Person& person);
    void aimAtOtherSide(Person& person);

    // animation.cpp
    void animate(Person& person);
    void rebuildAnimation(Person& person);
};

}  // namespace torvane
