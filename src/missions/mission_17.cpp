/*
 * Runs the festival level: stages carry the speech and objectives, while the rules keep the wind,
 * the bombs and the crowd going in every stage. Each bomber plants his bomb during a wait, and the
 * two set the bombs off once both stand at their last posts. A kill or an alerted person raises
 * one shared alarm, which turns into general panic after a delay. Victory and defeat are read from
 * the people, the bomb states and innocentKilled, not from the stage.
 */
#include "missions/mission_17.h"

#include "shell/mission/field_list.h"

namespace torvane {
namespace {

enum Stade { Opening = 1, OpeningShot, FindWind, StopBombers, OneDown, BothDown };
enum Slot { FirstBomber = 1, SecondBomber, FirstPasserBy, LastPasserBy = 8 };

constexpr int revellers = 8;
constexpr int paperCount = 3;
constexpr double landed = 50;  ///< The paper's frame on which it is down again.
constexpr int underStage = 24;
constexpr int lookout = 25;
constexpr int firstPost = 26;
constexpr int byFountain = 29;
constexpr int secondPost = 30;
constexpr std::array routeStarts{1, 4, 8, 11, 17};
constexpr std::array routeEnds{3, 7, 10, 16, 20};
constexpr Sfx screams{240};

}  // namespace

void Mission17::lvlStart() {
    enterStage(Opening);
    watchActors(1, revellers);
    bombs[1] = bombs[2] = Bomb::Carried;
    for (int number = 1; number <= 4; ++number) child(numbered("stain", number)).setVisible(false);
    for (int number = 1; number <= revellers; ++number) {
        crowd[number].panicTimer = random().between(0, 90);
        // scaleY holds a reveller's size, so a negative copy of it mirrors him without resizing
        // him.
        if (number <= 4 || number == 7) actor(number).setScaleX(-actor(number).scaleY());
        animate(number, Anim::Idle);
    }
}

void Mission17::runStages() {
    // While the wind is to be found, time counts only with the gauge on the flag. The 40 frames
    // that FindWind asks for may be gathered in several looks, since looking away does not reset
    // them.
    if (aa.stade != FindWind || state().gauges.gageCercleTypee == BubbleSubject::Flag) countUp();
    switch (aa.stade) {
        case Opening:
            if (aa.timer < 150) break;
            takeCamera();
            playBeat({.camera = 1, .zoom = 0.8});
            enterStage(OpeningShot);
            break;
        case OpeningShot:
            anchor(1).moveBy({1, -0.7});
            playBeats({{5, 123}, {90, 124}, {120, Beat::hush}});
            if (at(120)) releaseBombers();
            break;
        case FindWind:
            if (aa.timer < 40) break;
            finishObjective(1);
            startObjective(2);
            enterStage(StopBombers);
            break;
        case StopBombers:
            playBeats({{1, 125}, {105, 126}, {155, Beat::hush}});
            // These lines are for a bomber killed after both bombs were planted. If one dies with
            // his bomb still carried, the stage stays here, which does not hinder victory.
            if (bombs[1] == Bomb::Planted && bombs[2] == Bomb::Planted &&
                anyOf(FirstBomber, SecondBomber, &Person::killed))
                enterStage(OneDown);
            break;
        case OneDown:
            playBeats({{1, 127}, {125, Beat::hush}});
            if (allOf(FirstBomber, SecondBomber, &Person::killed)) enterStage(BothDown);
            break;
        case BothDown: playBeats({{1, 128}, {75, Beat::hush}});
    }
}

void Mission17::releaseBombers() {
    giveControl();
    startObjective(1);
    for (const int slot : {FirstBomber, SecondBomber}) {
        person(slot).posiTimer = 0;
        // Multiplies the present speed, so this must run once only; leaving the stage below sees
        // to that.
        person(slot).speedWalk *= 1.5;
    }
    enterStage(FindWind);
}

void Mission17::applyRules() {
    blowPapers();
    // The count stops at 0, so the scream sounds once. The alarm is raised further down, after
    // this line, so alarm in frame N means panic in frame N + 65.
    if (alertedGo && alertedTimer > 0 && --alertedTimer == 0) root().sfxGo(screams);
    Person& first = person(FirstBomber);
    // With the second bomb planted the first man need not keep watch, so what remains of his wait
    // is cut to 5.
    if (first.alive() && first.posiOn == lookout && bombs[2] == Bomb::Planted && first.posiTimer > 5)
        first.posiTimer = 5;
    if (first.posiOn == firstPost && person(SecondBomber).posiOn == secondPost) detonate();

    for (int slot = FirstBomber; slot <= LastPasserBy; ++slot) {
        Person& someone = person(slot);
        if (slot <= SecondBomber) {
            showBomb(slot);
            runBomber(someone);
        } else {
            runPasserBy(someone);
        }
        if (someone.killed() || someone.alerted) alertedGo = true;
        if (panicking() && someone.alive()) someone.alerted = true;
    }
    for (int number = 1; number <= revellers; ++number) runReveller(number);
}

void Mission17::blowPapers() {
    Clip& holder = child("papers_1");
    const bool gust = runOut(gustTimer, slowmotion());
    if (gust) gustTimer += 150;
    Clip& flag = child("flag_1");
    flag.setVisible(false);
    flag.setPosition(runOut(windAppearedTimer, slowmotion()) ? Point{-800, -800} : holder.position());
    // The unseen flag stands for the papers: the scope reads the wind on them.
    if (flag.x() > 0) flag.moveBy(holder.position() - mission().gauges.pointOf(BubbleSubject::Flag, 1));

    for (int number = 1; number <= paperCount; ++number) {
        Clip& clip = holder.child(numbered("paper", number));
        if (gust) {
            // The delays are 70, 35 and about 23, so the third paper rises first. The slowest
            // needs 70 and then 49 more to get from frame 1 to 50, about 119 in all, and is down
            // before the next gust at 150.
            papers[number] = {.flying = true, .timer = 70.0 / number};
            clip.setScaleX(random().between(0.7, 1.7));
            clip.setScaleY(random().between(0.7, 1.7));
            clip.setRotation(random().between(-15, 15));
        }
        flyPaper(papers[number], clip);
    }
}

void Mission17::flyPaper(Paper& paper, Clip& clip) {
    clip.setVisible(paper.flying && runOut(paper.timer, slowmotion()));
    if (!clip.visible()) return;
    // Renewed while a paper is in the air, so the wind can still be read for a moment after the
    // last one lands.
    windAppearedTimer = 10;
    paper.frame += slowmotion();
    if (paper.frame >= landed) {
        paper = {};
        return clip.setVisible(false);
    }
    clip.gotoAndStop(roundHalfUp(paper.frame));
}

void Mission17::detonate() {
    bool exploded = false;
    for (const auto& [bomb, stains] : {std::pair{2, std::array{1, 4}}, {1, {2, 3}}}) {
        // Called on each frame that both men are at their posts; the change to Exploded keeps a
        // bomb from going off twice.
        if (bombs[bomb] != Bomb::Planted) continue;
        bombs[bomb] = Bomb::Exploded;
        exploded = true;
        mission().effects.explosionGo(child(numbered("bomb", bomb)).position(), 3);
        for (const int stain : stains) child(numbered("stain", stain)).setVisible(true);
    }
    if (!exploded) return;
    state().view.shake = 40;
    state().player.energy = 2;
    state().player.energyOn = true;
    child("papers_1").setVisible(false);
    for (int slot = SecondBomber; slot <= LastPasserBy; ++slot) person(slot).energy = 0;
    // Marked as hit, the revellers die through runReveller(), which applyRules() calls later in
    // the same frame.
    for (int number = 1; number <= revellers; ++number) aa.actHited[number] = ActorHit::Hit;
}

void Mission17::showBomb(int number) {
    Clip& bomb = child(numbered("bomb", number));
    bomb.setVisible(bombs[number] == Bomb::Planted);
    child(numbered("info", number)).setPosition(bomb.visible() ? bomb.position() : Point{-800, -400});
}

void Mission17::runBomber(Person& bomber) {
    const bool planting =
        bomber.alive() && !bomber.alerted && (bomber.posiOn == underStage || bomber.posiOn == byFountain);
    bomber.animForce = planting ? Anim::Busy : Anim::None;
    // The bomb goes down near the end of the wait, when 10 to 5 are left. A bomber killed or
    // alerted with 12 left still carries his.
    if (planting && bomber.posiTimer >= 5 && bomber.posiTimer <= 10) bombs[bomber.nb] = Bomb::Planted;
}

void Mission17::runPasserBy(Person& passerBy) {
    if (passerBy.killed()) innocentKilled = true;
    if (!passerBy.alive() || std::ranges::count(routeEnds, passerBy.posiOn) == 0 || passerBy.posiTimer <= 100)
        return;
    // The rounded number runs from 1 to 5, which gives the indices 0 to 4 of the five routes.
    passerBy.reenter(routeStarts.at(roundHalfUp(random().between(1, 5)) - 1));
    passerBy.posiTimer = 0;
}

void Mission17::runReveller(int number) {
    Reveller& reveller = crowd[number];
    if (takeHit(number, ActorHit::Watched)) {
        innocentKilled = alertedGo = true;
        mission().effects.bloodBurst(state().shots.lastBullet, actor(number).scaleY());
        animate(number, Anim::Death);
    }
    // The timer starts to run only in the panic, so the crowd breaks up one by one: a reveller
    // with 90 reacts about 155 frames after the alarm.
    if (panicking() && reveller.animNb == Anim::Idle && runOut(reveller.panicTimer, 1))
        animate(number, random().chance(0.5) ? Anim::HandsUp : Anim::Cower);

    reveller.animFrame += slowmotion();
    // A fall stays on its last frame, while the other animations start over.
    if (reveller.animFrame >= reveller.animLimit)
        reveller.animFrame = reveller.animNb == Anim::Death ? reveller.animLimit : 1;
    actor(number).child("hitt.boxx").gotoAndStop(roundHalfUp(reveller.animFrame));
    cull(actor(number));
}

void Mission17::cull(Clip& reveller) {
    // Through the scope only those whose feet are near the screen are drawn, or who stand so tall in a strong
    // scope that their heads still show. The margins widen with the screen.
    const double margin = std::max(root().rd.adjustX, root().rd.adjustY);
    const Rect near = Rect{-50, -50, 850, 640}.inflated(margin);
    const Point feet = mission().camera.toScreen(reveller.position());
    const double head = feet.y - Person::fullHeight * reveller.scaleY() * state().view.zoomed;
    // The feet may be below the screen but not above it, since the head is higher still.
    const bool headShows =
        feet.x >= near.left && feet.x <= near.right && feet.y >= near.top && head <= screenSize.y + margin;
    reveller.setVisible(!state().view.zoomOn || near.contains(feet) || headShows);
}

void Mission17::animate(int number, Anim anim) {
    Reveller& reveller = crowd[number];
    // Asking for the running animation again must not restart it.
    if (std::exchange(reveller.animNb, anim) == anim) return;
    if (anim == Anim::Death) {
        // Picks one of four falls of 30 frames each: 3 gives 3 * 30 - 29 = 61, with its end at 90.
        reveller.animFrame = roundHalfUp(random().between(1, 4)) * 30 - 29;
        reveller.animLimit = reveller.animFrame + 29;
    } else {
        reveller.animLimit = anim == Anim::Idle ? 205 : anim == Anim::HandsUp ? 150 : 50;
        // A random start keeps the crowd from moving in step.
        reveller.animFrame = random().between(0, reveller.animLimit);
    }
    Clip& holder = actor(number).child("hitt");
    if (Clip* old = holder.find("boxx")) old->remove();
    holder.setVisible(true);
    // The clip's name is built from the value of the enumerator, so renumbering Anim would change
    // which animation is shown.
    dressPerson(holder.add(numbered("Anim", static_cast<int>(anim)), "boxx"), {.look = civilianLook(number)});
}

bool Mission17::won() const {
    return allOf(FirstBomber, SecondBomber, &Person::dead);
}

bool Mission17::failed() const {
    // The second bomber at his last post is enough for defeat, even if the first never reaches his
    // own.
    return person(SecondBomber).posiOn == secondPost || bombs[1] == Bomb::Exploded ||
           bombs[2] == Bomb::Exploded || innocentKilled;
}

PersonLook Mission17::lookOf(const Person& person) const {
    return person.nb <= SecondBomber ? PersonLook::Thief : civilianLook(person.nb);
}

void Mission17::giveHint() {
    if (aa.stade < FindWind) return;
    for (const int slot : {SecondBomber, FirstBomber}) {
        if (!person(slot).alive()) continue;
        hint(person(slot));
        slowForHint(0.1);
    }
    hintGauges(person(SecondBomber), 1);
}

void Mission17::expose(Fields& fields) {
    LevelScript::expose(fields);
    EXPOSE_FIELDS(fields, gustTimer, windAppearedTimer, alertedGo, alertedTimer, innocentKilled);
}

}  // namespace torvane
