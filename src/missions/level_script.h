#pragma once

#include <functional>
#include <initializer_list>

#include "gameplay/mission.h"

namespace torvane {

/// Something that a scripted scene does when its clock reaches `at`. What is left at 0 stays as it is.
struct Beat {
    static constexpr int hush = -1;  ///< As a line: takes the subtitle away.

    int at = 0;
    int line = 0;
    int camera = 0;
    double zoom = 0;
    int sound = 0;
};

/// One of the looks of ordinary townspeople, in turn.
PersonLook civilianLook(int number);

/// The frame that every mission's script fills in (docs/missions.md). Each running frame it runs the
/// stages and the rules, judges the result, and gives a hint if the player has bought one.
class LevelScript : public Level {
public:
    void prog() final;

protected:
    /// The story: what happens when, by `aa.stade` and `aa.timer`.
    virtual void runStages() {}
    /// What always holds: who notices what, how props move, what a hit on an actor does.
    virtual void applyRules() {}
    /// Both are asked afresh in every frame, and a failure beats a win. A timed stage keeps its first result.
    virtual bool won() const { return false; }
    virtual bool failed() const { return false; }
    /// Starts without a target in each frame. The last one named holds.
    virtual void giveHint() {}

    MissionState& state() const { return root().mission; }
    Mission& mission() const { return Mission::of(root()); }
    double slowmotion() const { return state().run.slowmotion; }

    // Stages

    void enterStage(int stade, double timer = 0);
    /// Moves the clock on: by a frame, or by slowmotion() for a clock that slows down with the world.
    void countUp(double step = 1);
    /// Moves the clock towards 0; true once it was there already.
    bool countDown(double step = 1) { return runOut(aa.timer, step); }
    /// True in the one frame in which countUp() has brought the clock to `time`.
    bool at(int time) const;
    /// Plays those of the beats that are due in this frame.
    void playBeats(std::initializer_list<Beat> beats);
    void playBeat(const Beat& beat);

    // The view, the voices and the objectives

    void takeCamera() { state().run.act = Act::Scripted; }
    void giveControl() { state().run.act = Act::Player; }
    void say(int line) { root().dialGo(line); }
    void hush() { root().dialOn = 0; }
    /// Makes it the current line of the list, and announces it.
    void startObjective(int number);
    void finishObjective(int number) { state().objectives.obDone[number] = true; }
    int objective() const { return state().objectives.lvlPart; }

    // Persons and actors

    using PersonTest = std::function<bool(const Person&)>;
    /// Of the slots from `first` to `last`. `test` may be a member, as in `&Person::killed`.
    bool allOf(int first, int last, const PersonTest& test) const;
    bool anyOf(int first, int last, const PersonTest& test) const;
    bool anybodyAlerted() const { return state().people.enemiesAlerted > 0; }

    void watchActors(int first, int last);
    /// True once for a hit on a watched actor, whose flag then becomes `next`.
    bool takeHit(int actor, ActorHit next = ActorHit::Handled);

    // Decisive shots

    /// The head of the last enemy standing.
    bool atLastEnemy(const Shot& shot) const { return shot.head != 0 && state().people.enemiesAlive <= 1; }
    /// The head of one of these slots, when the others have lain dead for a while.
    bool atLastOf(const Shot& shot, int first, int last) const;

    // Hints

    void hint(const Clip& target, HintAction action = HintAction::ShootPerson);
    /// Holds time at this pace or slower, without heat.
    void slowForHint(double pace = 0.33);
    /// Moves a marker of the scene onto a spot that is to be shot, and slows time.
    void hintSpot(std::string_view marker, Point spot, double size = 1);
    /// Marks the living person with the highest score, the lowest slot on a tie, and slows time. False if
    /// nobody has a score.
    bool hintBest(int first, int last, const std::function<std::optional<double>(const Person&)>& score);
    /// Points at the flag while the wind is set wrong, or else at the person while the distance is. True
    /// if either is.
    bool hintGauges(const Person& person, int flag);

private:
    void judge();

    double timerBefore_ = 0;
    bool counted_ = false;
};

}  // namespace torvane
