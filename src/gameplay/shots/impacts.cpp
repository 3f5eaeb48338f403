/*
 * Decides what a bullet strikes at a level point and applies the result. bulletImpact asks
 * targetAt for the front-most clip under the point, records its kind and number in the shot state,
 * and acts according to the kind. That may change energy, bottles or actor states, ask for
 * effects, and call countHit, which spends the flag that Gun::fire sets for each shot. willBeHited
 * stands apart: it measures how far the sight is from heads and tests no shapes.
 */
#include "gameplay/shots/impacts.h"

#include "gameplay/mission.h"

namespace torvane {
namespace {

constexpr int brokenFrame = 2;
constexpr double headShotFactor = 3;
/// Debris takes its colour from just beside the hole.
constexpr Point sampleOffset{5, 5};

struct Family {
    Struck kind;
    std::string_view name;
    std::string_view hitShape;  ///< Empty for the whole clip.
    int count;
};

bool canBeStruck(const Clip& clip, Struck kind) {
    // The cast holds because targetAt pairs this kind with the clips of persons. Presence is asked
    // here, not life; hitPerson sorts out the dead.
    if (kind == Struck::Person) return static_cast<const Person&>(clip).present();
    return kind != Struck::Bottle || clip.currentFrame() != brokenFrame;
}

}  // namespace

Impacts::Target Impacts::targetAt(Point at, Walls walls) const {
    const bool bottlesBreak = state().special.shootoutTimer > 0 || mission().settings().bottlesBreak;
    const Family families[] = {
        {Struck::Wall, "wall", "hitt", walls == Walls::Stop ? state().scenery.wallsMax : 0},
        {Struck::Person, "e", "anims", state().people.enemiesMax},
        {Struck::Bottle, "beer", "", bottlesBreak ? state().special.shootoutBeersMax : 0},
        {Struck::Actor, "act", "hitt", state().scenery.actCustoms},
        {Struck::Helicopter, "helico", "boxx.hitt", state().vehicles.helicoMax},
        {Struck::Car, "car", "boxx.hitt", state().vehicles.carMax},
    };
    const Point onStage = level().toStage(at);
    Target front;
    for (const Family& family : families) {
        for (int number = 1; number <= family.count; ++number) {
            const Clip& clip = level().child(numbered(family.name, number));
            const Clip* shape = family.hitShape.empty() ? &clip : clip.find(family.hitShape);
            // A clip must lie strictly above the best so far: at equal depth the earlier one in
            // the table stays. With a wall at 4, a person at 9 takes over and a bottle at 9 does
            // not. The initial depth of -1 lets a clip at 0 win.
            if (!shape || !canBeStruck(clip, family.kind) || clip.depth() <= front.depth) continue;
            if (!shape->hitTest(onStage)) continue;
            front = {family.kind, number, clip.depth()};
        }
    }
    return front;
}

void Impacts::bulletImpact(Point at, double power, Walls walls) {
    const auto [kind, number, depth] = targetAt(at, walls);
    state().shots.whatTouched_typee = kind;
    state().shots.whatTouched_nb = number;
    if (kind != Struck::Nothing) state().run.slowmotion = 1;

    switch (kind) {
        case Struck::Nothing: break;
        case Struck::Wall:
            if (state().run.sniper()) chip(at);
            break;
        case Struck::Person: hitPerson(level().person(number), at, power); break;
        case Struck::Bottle: breakBottle(level().child(numbered("beer", number)), at); break;
        case Struck::Actor: hitActor(number); break;
        case Struck::Helicopter:
            if (mission().vehicles.hitHelicopter(number, power)) countHit();
            break;
        case Struck::Car: chip(at); break;
    }
}

void Impacts::hitPerson(Person& person, Point at, double power) {
    if (!person.alive()) return;
    countHit();
    const bool inTheHead = person.animation()->child("head").hitTest(level().toStage(at));
    if (inTheHead) headshot();
    mission().effects.bloodBurst(at, person.scaleY() * (inTheHead ? 1 : 0.5));
    *person.energy -= power * (inTheHead ? headShotFactor : 1);
    // Energy must be lowered first, since killed is asked about the result. With power 2 a head
    // shot takes 6, a body shot 2.
    if (inTheHead && person.killed()) person.headState = random().pick(2, 5);
    person.alert();
}

void Impacts::breakBottle(Clip& bottle, Point at) {
    countHit();
    mission().effects.partsGo(5, at, bottle.scaleY(), {}, Debris::Shards);
    // canBeStruck goes by this frame, so a broken bottle is not struck again and does not lower
    // shootoutBeers twice.
    bottle.gotoAndStop(brokenFrame);
    --state().special.shootoutBeers;
    root().sfxGo(Sfx::Bottle);
}

void Impacts::hitActor(int number) {
    if (mission().settings().actorHitsCount) countHit();
    ActorHit& hit = level().aa.actHited[number];
    if (hit == ActorHit::Watched) hit = ActorHit::Hit;
}

void Impacts::chip(Point at) {
    mission().effects.partsGo(3, at, 0.2, level().toStage(at) + sampleOffset, Debris::Chips);
}

void Impacts::countHit() {
    // Of three pellets that strike, the first takes the flag and the others find it false, so one
    // shot adds one hit at most.
    if (std::exchange(state().shots.bulletsHitCan, false)) ++state().shots.bulletsHit;
}

void Impacts::headshot() {
    ++state().shots.headshots;
    addTo(root().userVars.st_headshots, 1);
    if (!state().weapon.shotgun()) mission().hud.showHeadshot();
}

int Impacts::willBeHited() const {
    const Point sight = mission().camera.toLevel(mission().scope.sight());
    const Person* nearest = nullptr;
    for (int number = 1; number <= state().people.enemiesMax; ++number) {
        const Person& person = level().person(number);
        if (!person.active()) continue;
        if (!nearest || distance(person.headPoint(), sight) < distance(nearest->headPoint(), sight))
            nearest = &person;
    }
    // The reach shrinks with size: at scale 0.4 the sight must be within 10 of the head. If the
    // nearest head is out of reach the answer is 0, even if a bigger person further off would be
    // within his.
    return nearest && distance(nearest->headPoint(), sight) <= 25 * nearest->scaleY() ? nearest->nb : 0;
}

}  // namespace torvane
