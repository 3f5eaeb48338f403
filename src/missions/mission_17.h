/*
 * Declares the square level with its per-frame state for bombs, papers and crowd, which the rules
 * update and the win and loss tests read.
 */
#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Lantern Night: two bombers cross a full square, where only blown handbills show the wind.
class Mission17 final : public LevelScript {
public:
    void expose(Fields& fields) override;

private:
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;
    bool failed() const override;
    bool isDecisive(const Shot& shot) override { return atLastOf(shot, 1, 2); }
    PersonLook lookOf(const Person& person) const override;
    void giveHint() override;

    // Moves forward only. Counting starts at 1, so a zeroed entry is no valid state and lvlStart()
    // sets both.
    enum class Bomb { Carried = 1, Planted, Exploded };
    struct Paper {
        bool flying = false;
        // What is left of the delay before the paper appears.
        double timer = 0;
        double frame = 1;
    };
    struct Reveller {
        Anim animNb = Anim::None;
        double animFrame = 1;
        double animLimit = 0;  ///< The end of his loop, or of his fall.
        double panicTimer = 0;
    };

    void releaseBombers();
    void blowPapers();
    void flyPaper(Paper& paper, Clip& clip);
    void detonate();
    void showBomb(int number);
    void runBomber(Person& bomber);
    void runPasserBy(Person& passerBy);
    void runReveller(int number);
    void animate(int number, Anim anim);
    void cull(Clip& reveller);
    // False until the alarm's delay has run out, then true for good, as alertedGo is never
    // cleared.
    bool panicking() const { return alertedGo && alertedTimer == 0; }

    // Indexed by the bomber's slot, which is also the number of his bomb clip.
    NumberedArray<Bomb, 2> bombs;
    NumberedArray<Paper, 3> papers;
    NumberedArray<Reveller, 8> crowd;
    double gustTimer = 150;
    double windAppearedTimer = 0;
    bool alertedGo = false;
    int alertedTimer = 65;
    bool innocentKilled = false;
};

}  // namespace torvane
