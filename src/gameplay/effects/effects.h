#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

enum class Debris { Chips = 1, Shards = 2, Fixed = 3 };

/// Blood, explosions, debris and smoke from their pools; the level's flares, fires, flags and ripples; the
/// rifleman's tracers; and night vision. Points are the level's unless they say otherwise.
class Effects : MissionPart {
public:
    using MissionPart::MissionPart;

    /// Once, when the level's pieces have been counted.
    void setUp();
    /// Every running frame, before the persons.
    void updateNightVision();
    /// Every running frame, after the bullets.
    void update();

    void bloodBurst(Point at, double scale);
    void explosionGo(Point at, double scale);
    /// Throws `count` pieces. Chips take the colour of the screen at `sample`; the others go by `look`.
    void partsGo(int count, Point at, double scale, Point sample, Debris kind, int look = 1);
    /// A puff that drifts up with the wind and fades.
    void smokeGo(Point at, double scale, double alpha);
    /// The rifleman's tracer.
    void tracerGo(Point muzzle, Point target);

    /// The colour of the screen at a point, as it is without the scope; black off the design stage.
    Color getColorSample(Point onScreen) const;

private:
    SceneryState& scenery() const { return state().scenery; }

    void driftSmoke(Clip& puff) const;
    void shineFlare(Clip& flare) const;
};

}  // namespace torvane
