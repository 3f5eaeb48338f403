#pragma once

#include "gameplay/level.h"

namespace torvane {

/// The black car behind the truck, and its gunmen act_1 and act_2. It closes in for a wave and falls back
/// afterwards, while they duck and recover.
class Pursuers {
public:
    static constexpr int lastWave = 4;

    explicit Pursuers(Level& level) : level_(level) {}

    void beginWave(int wave);
    /// Ends the running wave if its gunmen are down; true if so.
    bool endWave();
    void update();

    /// Whether a gunman is alive and has a part in the running wave.
    bool fighting(int gunman) const { return waveRuns_ && inWave(gunman) && gunmen_[gunman].energy > 0; }

    void expose(Fields& fields);

private:
    struct Gunman {
        double energy = 100;
        int framee = 30;  ///< From 1, ducked, to 30, aiming.
        int attackTimer = 0;
        int attackShots = 0;
        int attackShotsTimer = 0;
    };

    bool inWave(int gunman) const { return carWave_ > 2 || carWave_ == gunman; }
    bool beaten() const { return carWave_ == lastWave && !waveRuns_; }

    void weave();
    void fallBack();
    void placeCar();
    void takeHits(int number);
    void seat(int number);
    void attack(int number);
    void fire(int number);

    Level& level_;
    bool waveRuns_ = false;
    int carWave_ = 1;
    double carDist_ = 100;  ///< 0 far, 100 near.
    double carPosiX_ = 0;
    double carDistSx_ = 0;  ///< Where those two are heading.
    double carPosiXSx_ = 0;
    double carMoveTimer_ = 0;
    int tiresTimer_ = 0;
    double seatOffset_ = 0;
    NumberedArray<Gunman, 2> gunmen_;
};

}  // namespace torvane
