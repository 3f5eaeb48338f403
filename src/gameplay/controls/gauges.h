#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// The wind and distance gauges, and the info bubble that tells what to set them to.
class Gauges : MissionPart {
public:
    using MissionPart::MissionPart;

    void update();
    /// Finds the flag, person or info marker nearest the sight. A person lends the level his distance.
    void pickBubbleSubject();

    /// The level point that the bubble is on; there must be a subject.
    Point bubblePoint() const;
    /// Where the bubble looks for a subject: a flag on its cloth, a person above his feet.
    Point pointOf(BubbleSubject subject, int number) const;

private:
    bool drag(Gauge& gauge, const Rect& zone, double unitsPerPixel);
    bool showing(BubbleSubject subject, int number) const;
    Clip& marker(BubbleSubject subject, int number) const;
};

}  // namespace torvane
