#include "gameplay/effects/effects.h"

namespace torvane {

void Effects::setUp() {}

void Effects::updateNightVision() {}

void Effects::update() {}

void Effects::bloodBurst(Point, double) {}

void Effects::explosionGo(Point, double) {}

void Effects::partsGo(int, Point, double, Point, Debris, int) {}

void Effects::tracerGo(Point, Point) {}

}  // namespace torvane
