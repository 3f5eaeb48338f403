#pragma once

#include <array>

#include "gameplay/level.h"

namespace torvane {

/// Sends three waves of alerted enemies, one man at a time. Each wave waits until the last is dead.
class WaveSpawner {
public:
    static constexpr int lastSlot = 8;

    struct Wave {
        int size;
        double shortestDelay;  ///< Seconds between two of its men.
        double longestDelay;
    };

    struct Setup {
        int firstSlot;  ///< Those below it are the allies'.
        int firstEntry;
        int lastEntry;
        std::array<Wave, 3> waves;
    };

    WaveSpawner(Level& level, const Setup& setup) : level_(level), setup_(setup) {}

    void start() { spawnOn = State::Sending; }
    /// Once in every running frame.
    void update();

    bool allSent() const { return spawnWaveToSpawn <= 0; }
    bool beaten() const { return spawnOn == State::Beaten; }

    void expose(Fields& fields);

private:
    enum class State { Idle = 1, Sending, Pausing, Beaten };

    Person* freeSlot() const;
    void send(Person& enemy);

    Level& level_;
    Setup setup_;
    State spawnOn = State::Idle;
    int spawnWave = 1;
    int spawnWaveToSpawn = setup_.waves[0].size;
    double spawnTimer = 0;
};

}  // namespace torvane
