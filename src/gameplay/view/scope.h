#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// The view down the rifle: the sight with its sway and recoil, and the sniper who raises and lowers it.
class Scope : MissionPart {
public:
    using MissionPart::MissionPart;

    void setUp();
    void closeVignette();
    void raiseOrLower();
    void poseSniper();
    /// Runs while paused too, to hide the sight.
    void moveSight();

    /// The point of the screen that the sight is on.
    Point sight() const { return view().position(); }
    /// The jolt and flash of a shot.
    void kick();

private:
    Clip& view() const { return root().child("miree"); }
    Clip& sniper() const { return root().child("vorlanAim"); }

    double sightScale() const;
    void holdRifleLow();
    void liftRifle();
    void fadeSurroundAndFlash();
    void breathe();
    void recoil();
    void placeView();
};

}  // namespace torvane
