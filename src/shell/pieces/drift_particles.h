#pragma once

#include "platform/screen.h"
#include "stage/clip.h"

namespace torvane {

/// How one kind of particle drifts.
struct DriftStyle {
    struct Range {
        double low, high;
    };

    int count;
    Rect respawn;           ///< Where a particle comes back after leaving to the right or the top.
    double slowmotion = 1;  ///< The pace of everything.
    double sideways = 1;    ///< A further factor on the horizontal speed.
    Range scale{0.06, 0.3};
    Range alpha{0.3, 1.3};
    bool tumbles = false;  ///< Each particle picks one of two looks, and spins.
    Rect start{0, 0, designWidth, designHeight};
    double top = -50;
    Range launchX{8, 23};  ///< The horizontal speed of a new particle, and of the gusts.
    Range gustX{-5, 20};
};

inline constexpr DriftStyle risingEmbers{.count = 10, .respawn = {-240, 550, 560, 550}};
inline constexpr DriftStyle blownGrit{
    .count = 3, .respawn = {-50, 0, -50, 600}, .slowmotion = 3, .sideways = 2};
inline constexpr DriftStyle tumblingScraps{.count = 3,
                                           .respawn = {-50, 0, -50, 600},
                                           .slowmotion = 0.5,
                                           .scale = {0.15, 0.45},
                                           .alpha = {0.8, 1.3},
                                           .tumbles = true};

/// From now on blows the children `m_1` to `m_N` of `holder` up and to the right, on a gusty wind. Each
/// has its shape in a child `boxx`.
void driftParticles(Clip& holder, const DriftStyle& style);

/// A clip that is nothing but drifting particles.
class DriftLayer final : public Clip {
public:
    explicit DriftLayer(const DriftStyle& style) : style_(style) {}

private:
    void onCreated() override { driftParticles(*this, style_); }

    DriftStyle style_;
};

}  // namespace torvane
