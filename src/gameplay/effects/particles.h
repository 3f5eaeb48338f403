#pragma once

#include "gameplay/effects/effects.h"
#include "shell/game_clip.h"

namespace torvane {

inline constexpr int idleSlotFrame = 1;
inline constexpr int busySlotFrame = 2;

/// A slot part_N. It stays where the bullet struck, while its child `boxx` flies off in an arc.
class DebrisPiece final : public GameClip {
public:
    void toss(Debris kind, double scale);
    void setLook(int look, const ColorTransform& tint);
    void fly(double slowmotion);

    void expose(Fields& fields) override;

private:
    Debris typee = Debris::Chips;
    Point speed;
    double speedS = 0;      ///< How fast a shard flips.
    double scaleFrame = 0;  ///< How far it has flipped, -1 to 1.
};

/// A slot bramBullet_N: the streak that stands in for the rifleman's bullet. Slow motion does not slow it.
class Tracer final : public Clip {
public:
    void aimAt(Point target);
    void fly();

    void expose(Fields& fields) override;

private:
    Point target_;
    Point speed;
};

}  // namespace torvane
