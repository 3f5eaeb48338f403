#include "missions/contracts.h"

namespace torvane {
namespace {

constexpr int guards = 7;
constexpr int lamps = 5;

constexpr ColorTransform throughGoggles{0.82f, 0.94f, 0.63f, 0.28f, 0.47f, 0.16f};
constexpr ColorTransform byStarlight{0.65f, 0.72f, 0.95f};

/// A guard who stands on this waypoint sees that one's body.
struct SightLine {
    int watcher, waypoint, body;
};
constexpr SightLine sightLines[] = {{1, 2, 2}, {1, 2, 3}, {2, 3, 1}, {4, 7, 5}, {6, 10, 7}, {7, 11, 6}};

/// Guard 5 never moves, and sees the footbridge as far as the sluice house.
constexpr double sluiceHouseX = 760;

/// A safe order. The second of each group has to follow quickly, so the hint slows time for him.
struct Turn {
    int slot;
    bool hurried = false;
};
constexpr Turn turns[] = {{7}, {6, true}, {4}, {5, true}, {1}, {2, true}, {3}};

}  // namespace

void NightContract::applyRules() {
    showWhatTheGogglesSee();
    for (const SightLine& line : sightLines) {
        Person& watcher = person(line.watcher);
        if (standsOn(watcher, line.waypoint) && person(line.body).dead) watcher.alerted = true;
    }
    if (person(5).alive() && person(4).dead && person(4).x() > sluiceHouseX) person(5).alerted = true;
}

bool NightContract::standsOn(const Person& guard, int number) const {
    // posiOn also names a waypoint for the one frame in which he sets out for it.
    const double away = distance(guard.position(), waypoint(number).position());
    return guard.posiOn == number && away <= Person::arrivalRadius * guard.scaleY();
}

void NightContract::showWhatTheGogglesSee() {
    const bool lit = child("nightvision_2").visible();
    for (const char* name : {"flag_1", "barre"}) child(name).setVisible(lit);
    for (int lamp = 1; lamp <= lamps; ++lamp) child(numbered("flare", lamp)).setVisible(lit);
    for (int slot = 1; slot <= guards; ++slot) person(slot).setTint(lit ? throughGoggles : byStarlight);
}

bool NightContract::won() const {
    return allOf(1, guards, &Person::killed);
}

void NightContract::giveHint() {
    for (const Turn& turn : turns) {
        const Person& guard = person(turn.slot);
        if (!guard.alive()) continue;
        hint(guard);
        if (!hintGauges(guard, 1) && turn.hurried) slowForHint(0.1);
        return;
    }
}

}  // namespace torvane
