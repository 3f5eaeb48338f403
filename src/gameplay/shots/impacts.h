#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

class Person;

enum class Walls { Stop, Ignored };

/// Finds what a bullet strikes, and deals with it.
class Impacts : MissionPart {
public:
    struct Target {
        Struck kind = Struck::Nothing;
        int number = 0;
        int depth = -1;
    };

    using MissionPart::MissionPart;

    /// The front-most thing at a level point. Changes nothing.
    Target targetAt(Point at, Walls walls = Walls::Stop) const;
    void bulletImpact(Point at, double power, Walls walls = Walls::Stop);
    /// Counts a head shot and shows its badge.
    void headshot();
    /// The living person whose head is under the sight, or 0.
    int willBeHited() const;

private:
    void hitPerson(Person& person, Point at, double power);
    void breakBottle(Clip& bottle, Point at);
    void hitActor(int number);
    void chip(Point at);
    void countHit();
};

}  // namespace torvane
