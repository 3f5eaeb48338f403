/*
 * Starts the poster's pieces far from their places and eases them home on every call of prog,
 * which onCreated attaches. The ease works from the current values, so no timer or progress is
 * stored.
 */
#include "frontend/title_backdrop.h"

#include "shell/game_root.h"
#include "shell/pieces/drift_particles.h"
#include "stage/numbers.h"

namespace torvane {
namespace {

constexpr double squadX = 255;
constexpr double shadowX = 320;

/// An ease that ends, so that the picture can come to rest and be sharp.
double settle(double value, double target, double share) {
    // Close to the target the value snaps onto it, as an ease by shares would go on creeping.
    return std::abs(target - value) < 0.001 ? target : approach(value, target, share);
}

}  // namespace

void TitleBackdrop::onCreated() {
    root().rd.cover(*this);
    child("persos").setX(2000);
    child("shadow").setX(3000);
    child("bg").setScale(3);
    driftParticles(*this, risingEmbers);
    attach("prog", [this] { prog(); });
}

void TitleBackdrop::prog() {
    Clip& squad = child("persos");
    Clip& shadow = child("shadow");
    Clip& city = child("bg");
    squad.setX(settle(squad.x(), squadX, 0.2));
    shadow.setX(settle(shadow.x(), shadowX, 0.2));
    city.setScaleX(settle(city.scaleX(), 1, 0.1));
    // Height is derived from width, so both arrive at 1 together: a width of 3 gives a height of
    // 5, and 2 gives 3.
    city.setScaleY(1 + 2 * (city.scaleX() - 1));
    // A second copy of the squad, drawn in another clip, has to follow this one; it is skipped
    // when that clip is absent.
    if (Clip* overButtons = parent()->find("boxx.gunOver.persos")) overButtons->setX(squad.x());
}

}  // namespace torvane
