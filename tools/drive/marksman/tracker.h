#pragma once

#include <deque>

#include "drive/marksman/plan.h"

namespace torvane {

/// The marksman's eye: follows the target of his orders, and judges where it will be and whether a shot
/// would hit it.
class Tracker {
public:
    static constexpr int reactionTicks = 8;

    explicit Tracker(const Mission& mission) : mission_(mission) {}

    /// Once a tick.
    void follow(const Order& order);
    const Clip* target() const { return order_.target; }

    /// How far the target moves in a tick.
    Point pace() const;
    /// Where it will be when a bullet that is fired now lands.
    Point lead() const { return *order_.at + travel(); }
    /// Whether a bullet that is fired now at that level point will do what the order asks.
    bool sureHit(Point landing) const;

private:
    struct Sighting {
        double time;  ///< In frames of the world, which slow motion stretches.
        Point base;   ///< A person's feet, or else the point to hit.
        Point at;
    };

    const Person* person() const { return dynamic_cast<const Person*>(order_.target); }
    Point velocity(Point Sighting::*point) const;
    bool hintHoldsSlowMotion() const;
    double worldPace() const;
    double flightTime() const;
    Point travel() const;
    bool aboutToChange() const;
    bool aboutToLeave(const Person& person) const;
    bool blocked(Point landing) const;

    const Mission& mission_;
    Order order_;
    int ticksSeen_ = 0;
    double time_ = 0;
    std::deque<Sighting> sightings_;
};

}  // namespace torvane
