#pragma once

#include "gameplay/level.h"

namespace torvane {

/// The road as it is seen from the back of the speeding truck: `bg` sways and streams away, and the wind
/// sucks paper_1 to paper_3 out after it.
class RoadRide {
public:
    explicit RoadRide(Level& level) : level_(level) {}

    void update();

private:
    struct Paper {
        bool resett = true;
        Point target;
        double framee = 0;
        double frameeSpeed = 0;
        double speedR = 0;
        double timer = 0;  ///< The wait, once it has gone, before it flies again.
    };

    void sway(Clip& bg);
    void stream(Clip& bg);
    void launch(Paper& paper, Clip& clip);
    void fly(Paper& paper, Clip& clip);

    Level& level_;
    double bgTimer_ = 0;
    double bgSx_ = 0;
    int ticks_ = 0;
    NumberedArray<Paper, 3> papers_;
};

}  // namespace torvane
