#pragma once

#include "missions/level_script.h"

namespace torvane {

/// A mission in which Bram holds a position. Enemies come in at waypoints 1 and 2, go forward from cover to
/// cover, and turn on him once they stand on the front line. The camera follows the nearest.
class AssaultLevel : public LevelScript {
public:
    static constexpr int slots = 8;

    struct Rules {
        int budget;            ///< How many enemies come in all.
        double longestWait;    ///< At any one waypoint.
        int frontLine;         ///< The lowest waypoint from which they turn on Bram.
        bool hesitate = true;  ///< Whether they take a moment to do so.
    };

    void expose(Fields& fields) override;

protected:
    explicit AssaultLevel(const Rules& rules) : rules_(rules), spawnSpawned_(rules.budget) {}

    void lvlStart() override { enterStage(1); }
    /// Runs the spawner.
    void applyRules() override;
    /// Two seconds after the field is clear.
    bool won() const override { return won_; }

    /// The most that this enemy may still wait where he is, or where he is going.
    virtual double longestWait(const Person& /*enemy*/) const { return rules_.longestWait; }
    bool onFrontLine(const Person& enemy) const { return enemy.posiOn >= rules_.frontLine; }
    /// Everybody has come, and nobody is left.
    bool fieldClear() const;

private:
    void release();
    void place();
    void pace(Person& enemy);
    void snapToMarker(Person& enemy, int slot);
    bool readyToTurn(const Person& enemy, int slot);
    void turnOnBram(Person& enemy);
    void followNearest();

    Rules rules_;
    int spawnSpawned_;  ///< Left in the budget.
    double spawnTimer_ = 5;
    int spawnToSpawn_ = 0;                   ///< Released, and waiting for a slot.
    NumberedArray<bool, slots> canClipped_;  ///< On his way to a marker.
    NumberedArray<int, slots> aimDebugTimer_;
    int closest_ = 0;
    int timerToWin_ = 60;
    bool won_ = false;
};

}  // namespace torvane
