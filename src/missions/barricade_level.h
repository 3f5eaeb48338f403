#pragma once

#include "missions/level_script.h"
#include "missions/wave_spawner.h"

namespace torvane {

/// Two allies hold a barricade against three waves from the left. An enemy who gets round it kills both.
class BarricadeLevel : public LevelScript {
protected:
    enum Stade { Arrival, Opening, Fight };
    static constexpr int firstEnemy = 3;

    /// The allies stand on `firstPost` and the waypoint after it.
    BarricadeLevel(PersonLook allies, int firstPost, int secondWave, int thirdWave);

    /// Runs in every frame of the stage Opening, whose clock is already counted.
    virtual void runOpening() = 0;
    /// Runs in every frame for each living enemy.
    virtual void steer(Person& enemy) = 0;

    void startWaves();
    void executeAllies(Person& enemy);
    const WaveSpawner& waves() const { return waves_; }

private:
    void runStages() final;
    void applyRules() final;
    bool won() const final { return waves_.beaten(); }
    bool failed() const final { return anyOf(1, 2, &Person::killed); }
    void giveHint() final;
    PersonLook lookOf(const Person& person) const final { return person.ally ? allies_ : PersonLook::Guard; }
    void expose(Fields& fields) final;

    PersonLook allies_;
    int firstPost_;
    WaveSpawner waves_;
};

}  // namespace torvane
