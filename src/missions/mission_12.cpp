#include "missions/mission_12.h"

namespace torvane {
namespace {

/// The guards, by where they walk.
enum Slot { Gantry = 1, Catwalk, Yard };

constexpr int puffs = 3;
constexpr Point bandStart{-1600, 660};
constexpr Point band{3200, -280};
constexpr double framesPerLoop = 10'000;

/// The yard is watched from the gantry up to this marker, and from the catwalk in front of the other.
constexpr int endOfGantryView = 10;
constexpr int backLane = 9;
/// Left of this the gantry has no sheeting to hide a body.
constexpr double startOfSheeting = 455;

bool isLookout(int waypoint) {
    return waypoint == 4 || waypoint == 6;
}

}  // namespace

void Mission12::lvlStart() {
    enterStage(1);
    for (int number = 1; number <= puffs; ++number)
        puff(number).setPosition(bandStart + band * number / puffs);
}

void Mission12::runStages() {
    countUp();
    if (at(30)) startObjective(1);
    if (at(90)) startObjective(2);
}

void Mission12::applyRules() {
    driftSmoke();
    noticeBodies();
}

void Mission12::driftSmoke() {
    for (int number = 1; number <= puffs; ++number) {
        Clip& smoke = puff(number);
        smoke.moveBy(band * slowmotion() / framesPerLoop);
        if (smoke.x() > bandStart.x + band.x) smoke.setPosition(smoke.position() - band);
    }
}

void Mission12::noticeBodies() {
    const auto notice = [](Person& watcher, const Person& body, bool inView) {
        if (watcher.alive() && body.dead && inView) watcher.alerted = true;
    };
    Person& gantry = person(Gantry);
    Person& catwalk = person(Catwalk);
    Person& yard = person(Yard);
    notice(gantry, yard, yard.x() <= waypoint(endOfGantryView).x());
    notice(catwalk, yard, isLookout(catwalk.posi) && yard.y() > waypoint(backLane).y());
    notice(yard, gantry, gantry.x() <= startOfSheeting);
}

void Mission12::giveHint() {
    if (!state().run.playerInControl()) return;
    if (person(Gantry).alive() && person(Yard).killed()) hint(person(Gantry));
    if (person(Yard).alive() && person(Yard).x() > waypoint(endOfGantryView).x()) hint(person(Yard));
    if (person(Catwalk).alive()) hint(person(Catwalk));
    hintGauges(person(Catwalk), 1);
}

}  // namespace torvane
