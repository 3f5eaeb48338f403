/*
 * Plays a scripted chase on a frame clock, gives the player one shot and then plays out what
 * follows from it. lvlStart ties the two cast members to their scene clips, and runStages moves
 * from Chase to TheShot to Aftermath. applyRules turns hits into new animations and only then
 * advances the actors. The two halves meet in aa.actHited: the story goes on once the thief's hit
 * is Handled, and the mission fails once Bram's is. Cues from the scene come back through onCue.
 */
#include "missions/mission_01.h"

#include "shell/pieces/figure.h"
#include "shell/sound/sound_controller.h"

namespace torvane {
namespace {

enum Stade { Chase = 2, TheShot, Aftermath };
enum Role { Thief = 1, Bram = 2 };

// Where each reaction starts in an actor's last animation.
constexpr int thiefFalls = 241;
constexpr int bramIsShot = 41;
constexpr int bramIsPinned = 71;
constexpr int bramBreaksFree = 126;
constexpr int bramReachesOut = 214;

/// A bullet that lands above and left of this point has struck the thief's head.
constexpr Point headLimit{1078, 761};

/// While an actor is on these frames of his route. A later row overrides an earlier one.
constexpr struct {
    Role role;
    int first, last;
    Beat view;
} chaseViews[] = {
    {Thief, 22, 30, {.camera = 1}},
    {Thief, 60, 100, {.camera = 3}},
    {Thief, 101, 105, {.camera = 1}},
    {Thief, 205, 300, {.camera = 2}},
    {Thief, 301, 305, {.camera = 1}},
    {Bram, 446, 540, {.camera = 2}},
    {Bram, 550, 1000, {.camera = 5, .zoom = 1.5}},
};

constexpr std::string_view lastLegsHead = "hitt.boxx_6.head";
constexpr std::string_view thiefsMouth = "act_1.hitt.boxx_6.head.boxx.mouth";
constexpr std::string_view bramsMouth = "act_2.hitt.boxx_5.head.mouth";
constexpr std::string_view odilesMouth = "odile.entrance.figure.head.mouth";

/// The lines of those whom we see.
constexpr struct {
    int line;
    std::string_view mouth;
    int frames;
    Mouth::Voice voice = Mouth::Voice::Normal;
} speeches[] = {
    {18, "act_2.hitt.boxx_3.head.mouth", 28}, {19, thiefsMouth, 48}, {23, thiefsMouth, 56},
    {25, bramsMouth, 34, Mouth::Voice::Loud}, {29, bramsMouth, 40},  {32, odilesMouth, 26},
    {33, bramsMouth, 12, Mouth::Voice::Loud}, {34, odilesMouth, 14}, {35, bramsMouth, 20, Mouth::Voice::Loud},
};

}  // namespace

void Mission1::lvlStart() {
    enterStage(Chase);
    watchActors(Thief, Bram);
    for (const Role role : {Thief, Bram}) cast(role).clip = actor(role);
    dress("act_2", Member::Bram);
}

// The stages are tested in order, so one that begins here also gets its first frame here.
void Mission1::runStages() {
    if (aa.stade == Chase) playChase();
    if (aa.stade == TheShot && aa.actHited[Thief] == ActorHit::Handled) {
        enterStage(Aftermath);
        takeCamera();
        child("blood").setVisible(true);
        child("blood").play();
    }
    if (aa.stade == Aftermath) playAftermath();
}

void Mission1::playChase() {
    countUp();
    if (at(3)) takeCamera();
    playBeats({{.at = 3, .camera = 4},
               {.at = 65, .line = 16},
               {.at = 120, .line = 17},
               {.at = 180, .line = Beat::hush},
               {.at = 445, .line = 18},
               {.at = 520, .line = 19},
               {.at = 590, .line = 21},
               {.at = 650, .line = 22},
               {.at = 690, .line = 23},
               {.at = 770, .line = 25}});
    // Comes after the beats, so a view from the route wins if both ask for a camera in the same
    // frame.
    followChase();
    if (at(815)) handOverRifle();
}

void Mission1::followChase() {
    for (const auto& [role, first, last, view] : chaseViews) {
        if (cast(role).between(first, last)) playBeat(view);
    }
}

void Mission1::handOverRifle() {
    enterStage(TheShot);
    giveControl();
    state().hud.tutoTimer = 0;
    startObjective(1);
    say(26);
    hush();
    mission().hud.targetGo("cam_5");
}

void Mission1::playAftermath() {
    countUp();
    playBeats({{.at = 20, .line = 27, .camera = 5, .zoom = 2.5},
               {.at = 35, .line = 28},
               {.at = 70, .line = 29},
               {.at = 140, .line = 30},
               {.at = 210, .line = 31, .camera = 6, .zoom = 2},
               {.at = 268, .line = 32},
               {.at = 300, .line = 33},
               {.at = 313, .line = 34},
               {.at = 338, .line = 35},
               {.at = 370, .line = 36},
               {.at = 430, .line = 37, .camera = 7, .zoom = 1.5},
               {.at = 490, .sound = 148},
               {.at = 500, .line = 38, .camera = 8, .zoom = 0.7}});
    if (at(170)) cast(Bram).actHittAnim = bramBreaksFree;
    if (at(210)) {
        child("odile").setVisible(true);
        child("odile.entrance").play();
    }
    if (at(338)) {
        child("odile").play();
        cast(Bram).actHittAnim = bramReachesOut;
    }
    if (at(593)) {
        mission().ending.recordResult();
        root().gotoCutscene(2);
    }
}

void Mission1::applyRules() {
    // Must precede takeHit for the thief, so that a hit granted here is handled in the same frame.
    grantBulletCameraHit();
    if (takeHit(Thief)) killThief();
    if (takeHit(Bram)) woundBram();
    for (const Role role : {Thief, Bram}) {
        cast(role).advance(slowmotion());
        // Set after the advance, so each anchor holds its actor's place in this frame, not in the
        // last.
        anchor(role).setPosition(cast(role).body().position());
    }
    moveLips();
}

bool Mission1::failed() const {
    return aa.actHited[Bram] == ActorHit::Handled;
}

// Also records where the bullet lands, which killThief reads to place the blood and to tell a head
// shot. A miss leaves the old point alone.
bool Mission1::isDecisive(const Shot& shot) {
    if (!actor(Thief).child("hitt").hitTest(shot.sight)) return false;
    state().shots.lastBullet = shot.landing;
    return true;
}

// Finds the frame in which the bullet camera ends: forceHit_ holds the last frame's state, so true
// followed by false means that the bullet has landed. A thief who is still Watched then becomes
// Hit; in another state he is left as he is.
void Mission1::grantBulletCameraHit() {
    const bool flying = state().bulletCamera.slowbulletOn;
    const bool landed = std::exchange(forceHit_, flying) && !flying;
    if (landed && aa.actHited[Thief] == ActorHit::Watched) aa.actHited[Thief] = ActorHit::Hit;
}

void Mission1::killThief() {
    cast(Thief).actHittAnim = thiefFalls;
    cast(Bram).actHittAnim = bramIsPinned;
    root().muzsfx().stopAll();
    state().run.slowmotion = 1;

    const Point wound = state().shots.lastBullet;
    mission().effects.bloodBurst(wound, 0.6);
    // Both limits must hold: a wound at (1000, 700) goes on to the head, one at (1000, 800) stops
    // here.
    if (wound.x > headLimit.x || wound.y > headLimit.y) return;
    // Only his last leg, at the gate, wears the hood whose head gives way; before he gets there, there is
    // none.
    Clip* head = actor(Thief).find(lastLegsHead);
    if (!head) return;
    head->child("boxx").remove();
    // The new piece takes over the name boxx, so a path such as thiefsMouth now goes through it.
    head->add("headState_2", "boxx").setPosition({0, -24});
}

void Mission1::woundBram() {
    cast(Bram).actHittAnim = bramIsShot;
    mission().effects.bloodBurst(state().shots.lastBullet, 0.6);
}

void Mission1::strikeBram() {
    state().view.shake = 15;
    parent()->moveBy({-50, -20});
    say(20);
}

// Age 0 is the frame in which the line changes, and it opens the mouth; the hush follows when the
// age reaches the speech's frames. A mouth that isn't in the scene at that moment is skipped.
void Mission1::moveLips() {
    lineAge_ = std::exchange(line_, root().dialOn) == root().dialOn ? lineAge_ + 1 : 0;
    for (const auto& speech : speeches) {
        Mouth* mouth = speech.line == line_ ? find<Mouth>(speech.mouth) : nullptr;
        if (mouth && lineAge_ == 0) mouth->talk(speech.voice);
        if (mouth && lineAge_ == speech.frames) mouth->hush();
    }
}

// Returns false for a verb it doesn't know. The actor is looked up only in the branches that need
// one, since cast throws for a number other than 1 or 2.
bool Mission1::onCue(const Cue& cue, Clip&) {
    const auto actorOfCue = [&]() -> SteppedActor& { return cast(roundHalfUp(cue.number(0))); };
    if (cue.verb == "next-leg") {
        actorOfCue().startNextLeg();
    } else if (cue.verb == "send") {
        actorOfCue().actHittAnim = cue.number(1);
    } else if (cue.verb == "take-pipe") {
        child("pipe").setVisible(false);
    } else if (cue.verb == "strike") {
        strikeBram();
    } else if (cue.verb == "drop-pipe") {
        child("pipe").setVisible(true);
        // Flips the pipe relative to its present scale, so a second drop would turn it back.
        child("pipe").setScaleY(-child("pipe").scaleY());
    } else if (cue.verb == "drop-drive") {
        child("drive").play();
    } else if (cue.verb == "take-drive") {
        child("drive").setVisible(false);
    } else {
        return false;
    }
    return true;
}

}  // namespace torvane
