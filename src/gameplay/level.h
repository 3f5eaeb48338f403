#pragma once

#include "gameplay/persons/person.h"
#include "shell/game_clip.h"
#include "shell/numbered_array.h"

namespace torvane {

enum class Result { Running = 0, Failed = 1, Won = 2 };

/// A script sets Watched for each actor whose hits it wants to hear of; a bullet makes that Hit.
enum class ActorHit { Unwatched, Watched, Hit, Handled };

/// A shot that has just been fired.
struct Shot {
    int head;       ///< The living person whose head is under the sight, or 0.
    Point sight;    ///< On the screen.
    Point landing;  ///< In the level.
};

/// What the engine asks of a mission's scene, the symbol lvl_N: 1600 x 960 units with the children that
/// docs/missions.md lists. The scripts in src/missions build on it.
class Level : public GameClip {
public:
    struct Record {
        Result win = Result::Running;
        int stade = 0;     ///< The stage that the script is in.
        double timer = 0;  ///< Its clock.
        NumberedArray<ActorHit, 30> actHited;
    } aa;

    /// Once, when set-up is complete.
    virtual void lvlStart() {}
    /// Every running frame, after the engine's own steps.
    virtual void prog() {}

    /// Whether a shot deserves the bullet camera. The engine then checks the gauges and the walls.
    virtual bool isDecisive(const Shot& /*shot*/) { return false; }
    /// What the bullet camera closes in on, if not the head under the sight or the landing point.
    virtual std::optional<Point> decisiveTarget() const { return std::nullopt; }
    /// Who a person is. By default his hat or body tells, and with neither he is a guard.
    virtual PersonLook lookOf(const Person& person) const;

    Person& person(int number) const { return child<Person>(numbered("e", number)); }
    Clip& waypoint(int number) const { return child(numbered("p", number)); }
    Clip& actor(int number) const { return child(numbered("act", number)); }
    Clip& anchor(int number) const { return child(numbered("cam", number)); }

    void expose(Fields& fields) override;
};

/// A spot info_N that the scope's info bubble describes while it shows frame 2.
class InfoMarker final : public Clip {
public:
    int titlee = 0;
    int desc = 0;

    void expose(Fields& fields) override;

private:
    void onCreated() override;
};

}  // namespace torvane
