#pragma once

#include "missions/level_script.h"

namespace torvane {

/// House Call: two agents go into the boarding house, and then five hunters make for its door.
class Mission7 final : public LevelScript {
public:
    void expose(Fields& fields) override;

private:
    void lvlStart() override;
    void runStages() override;
    void applyRules() override;
    bool won() const override;
    bool failed() const override;
    bool isDecisive(const Shot& shot) override;
    PersonLook lookOf(const Person& person) const override;
    void giveHint() override;

    void runArrival();
    void keepAgentsNear();
    void runLight();
    void runAmbush();
    void runGunfight();
    void runRush();

    void switchLight(bool on);
    void sendToDoor(int first, int last, int waypoint);
    void goIn(Person& person);
    void spreadAlarm(int first, int last);
    bool allAttackersOut() const;

    int agentsEnter = 0;
    int enemyEnter = 0;
    bool backOffPosiGo = true;  ///< The agents' waypoints have yet to be pulled back.
};

}  // namespace torvane
