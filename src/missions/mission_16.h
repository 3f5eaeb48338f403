#pragma once

#include "missions/level_script.h"

namespace torvane {

/// The Last Ferry: a courier is flushed from his cabin and runs for the launch that waits alongside.
class Mission16 final : public LevelScript {
public:
    void expose(Fields& fields) override;

private:
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;
    bool failed() const override;
    bool isDecisive(const Shot& shot) override { return shot.head == 2 && atLastOf(shot, 1, 2); }
    PersonLook lookOf(const Person& person) const override;
    void giveHint() override;

    void runChase();
    void cutToDeck();
    /// Moves everything that rides with the ferry, but not the ferry itself.
    void carry(double distance);
    void drift();
    void leap();
    void runLaunch();

    bool boatOn = false;
    bool replacePeeps = true;  ///< The people are still to be put aboard.
    double waterSplash = 1;
    double safetyBoatSpeed = 0;
    bool runnerInBoat = false;
};

/// Throws up the drops mc_1 to mc_6, over and over.
class BowSpray final : public GameClip {
    struct Drop {
        double timer = 0;
        bool flying = false;
        Point speed;
    };

    void onCreated() override;
    void move(Drop& drop, Clip& clip);

    NumberedArray<Drop, 6> drops_;
};

}  // namespace torvane
