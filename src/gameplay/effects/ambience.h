#pragma once

#include "shell/game_clip.h"

// The pieces of a level that move by themselves. They are stepped by hand, so that they follow slow motion.

namespace torvane {

/// A fire_N: the flickering `flame` under its column of `smoke`.
class Fire final : public GameClip {
public:
    void burn(double slowmotion);

    void expose(Fields& fields) override;

private:
    void onCreated() override;
    void flicker(double slowmotion);
    void raiseSmoke(double slowmotion);

    double flameStade = 1;
    double flameSpeed = 5;
    int flameBoxxFrame = 0;  ///< The flame's drawing.
    int flameBoxxStade = 0;  ///< The half of the cycle in which that was chosen.
    double smokeSpeed = -5;
};

/// A flag_N. While it shows frame 2, its cloth `boxx` stands out and flutters by the strength of the wind.
class WindFlag final : public GameClip {
public:
    void flutter(double wind, double slowmotion);

    void expose(Fields& fields) override;

private:
    void hoist(double wind);

    std::optional<double> framee;  ///< Unset until it first flies.
};

/// A waterSpot_N.
class Ripple final : public Clip {
public:
    void spread(double slowmotion);

    void expose(Fields& fields) override;

private:
    double framee = 1;
};

}  // namespace torvane
