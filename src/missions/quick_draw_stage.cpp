#include "missions/quick_draw_stage.h"

#include <map>

#include "shell/mission/field_list.h"

namespace torvane {
namespace {

struct Schedule {
    int getUpTime;
    int shootTime;
};

const std::map<int, Schedule> schedules = {
    {107, {.getUpTime = 240, .shootTime = 390}},
    {108, {.getUpTime = 390, .shootTime = 510}},
    {109, {.getUpTime = 540, .shootTime = 630}},
};

constexpr int announceTime = 10;
constexpr double pastEveryEvent = 10'000'000;
constexpr double fatalDamage = 8;
constexpr Sfx rivalShot{280};

// Where the rival's animations begin.
constexpr int risingFrame = 2;
constexpr int firingFrame = 21;
constexpr int fallingFrame = 31;

// The banks of smoke climb a slanting band, and start again from its lower end.
constexpr int smokeBanks = 3;
constexpr Point smokeBand{3200, -280};
constexpr Point smokeDrift{0.32, -0.028};

}  // namespace

void QuickDrawStage::expose(Fields& fields) {
    LevelScript::expose(fields);
    EXPOSE_FIELDS(fields, getUpTime, shootTime);
}

void QuickDrawStage::lvlStart() {
    const Schedule& schedule = schedules.at(mission().settings().mission);
    getUpTime = schedule.getUpTime;
    shootTime = schedule.shootTime;
    enterStage(Unannounced);
    watchActors(rival, rival);
}

void QuickDrawStage::runStages() {
    countUp(slowmotion());
    if (at(announceTime)) {
        aa.stade = InCover;
        startObjective(1);
    }
    if (at(getUpTime)) {
        aa.stade = Risen;
        actor(rival).gotoAndPlay(risingFrame);
    }
    if (at(shootTime)) fire();
}

void QuickDrawStage::applyRules() {
    if (Clip* smoke = find("smoke")) driftSmoke(*smoke);
    if (!takeHit(rival)) return;
    aa.timer = pastEveryEvent;
    fall();
    mission().impacts.headshot();
}

/// The fall starts from his full height. Hit before he is up, he falls from where the bullet found him,
/// and the edge of his cover stays where it is.
void QuickDrawStage::fall() {
    Clip& figure = actor(rival);
    const double before = figure.child("body").y();
    figure.gotoAndPlay(fallingFrame);
    const double sunk = before - figure.child("body").y();
    figure.moveBy({0, sunk * figure.scaleY()});
    figure.child("above").moveBy({0, -sunk});
}

void QuickDrawStage::fire() {
    aa.stade = Fired;
    actor(rival).gotoAndPlay(firingFrame);
    root().sfxGo(rivalShot);
    mission().enemyShots.hited(fatalDamage);
}

void QuickDrawStage::driftSmoke(Clip& smoke) const {
    for (int number = 1; number <= smokeBanks; ++number) {
        Clip& bank = smoke.child(numbered("boxx", number));
        const Point next = bank.position() + smokeDrift * slowmotion();
        bank.setPosition(next.x > levelSize.x ? next - smokeBand : next);
    }
}

}  // namespace torvane
