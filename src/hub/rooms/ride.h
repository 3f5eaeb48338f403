#pragma once

#include "stage/clip.h"
#include "stage/random.h"

namespace torvane {

/// How the truck is moving on this frame.
struct Ride {
    double shake = 0;
    double stadeRoll = 0;  ///< Where things that roll have got to, from 1 to 100.
    double stadeRot = 0;   ///< Likewise things that swing.
};

/// One frame's knock from the road. All its pushes go the same way, each by its own amount.
class Jolt {
public:
    Jolt(Random& random, double shake) : random_(random), force_(random.chance(0.5) ? shake : -shake) {}

    double push(double strength) const { return random_.next() * force_ * strength; }
    Point shove(double strength) const { return {push(strength), push(strength)}; }

private:
    Random& random_;
    double force_;
};

/// A part that the road knocks about, and that keeps finding its way back to where it was drawn.
class LoosePart {
public:
    LoosePart() = default;
    /// It comes back by `share` of the way on each frame.
    LoosePart(Clip& part, double share) : part_(&part), rest_(part.position()), share_(share) {}

    Clip* operator->() const { return part_; }
    void knock(Point push) const { part_->moveBy((rest_ - part_->position()) * share_ + push); }

private:
    Clip* part_ = nullptr;
    Point rest_;
    double share_ = 0;
};

}  // namespace torvane
