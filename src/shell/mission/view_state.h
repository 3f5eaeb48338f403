#pragma once

#include <algorithm>

#include "stage/geometry.h"

namespace torvane {

class Fields;

/// Where the camera looks, and how closely.
struct ViewState {
    /// The aim on the 800 x 480 scale: the camera centres the level point twice as far out.
    Point mousePosi{400, 240};
    Point mousePosi_beforeReload;  ///< An x of 0 means that none is saved.

    int camOn = 0;         ///< The anchor of a scripted scene, or 0 to hold still.
    double camOnZoom = 0;  ///< The zoom of a scripted scene, or 0 to keep it.
    double sx = 0;         ///< Where the world clip is heading.
    double sy = 0;
    double camSpeed = 0;
    double shake = 0;

    double zoom = 1;
    double zoomed = 1;  ///< The camera's scale: `zoom` times `zoomAdjust`.
    double zoomMin = 0.65;
    double zoomMax = 3.1;
    double zoomSpeed = 0;
    double zoomAdjust = 1;  ///< The level's own magnification.
    bool zoomOn = false;    ///< Whether the scope is raised.
    int zoomCheckTimer = 30;
    int zoomCheckTimer_st = 30;
    int zoomSfxTimer = 0;
    double zoomSfxMem = 0;

    /// How far the aim moves for each unit that a finger drags: less, the closer the zoom.
    double dragFactor() const { return std::max(1.4 - zoomed / (zoomMax * zoomAdjust), 0.5); }

    void expose(Fields& fields);
};

/// The sniper's breathing and the rifle's recoil.
struct SwayState {
    Point breath;  ///< This frame's drift of the world, in screen units.
    Point breathForce{0.35, 1};
    double breathForceOverall = 0;
    double breathForceOverall_st = 0;
    double breathPosix = 1;  ///< The phases of the two curves, 1 to 100.
    double breathPosiy = 1;
    double breathSpeedx = 0.5;
    double breathSpeedy = 1.8;
    double breathSpeedOverall = 0.5;
    double breathSpeedOverall_st = 0.5;

    Point reload;  ///< This frame's recoil of the sight.
    double reloadScale = 0;
    double reloadRotation = 0;
    double vorlanFrame = 50;

    /// Makes the sway this many times stronger and faster than at rest. It settles by itself.
    void upset(double strength, double speed) {
        breathForceOverall = breathForceOverall_st * strength;
        breathSpeedOverall = breathSpeedOverall_st * speed;
    }

    void expose(Fields& fields);
};

/// The slowed close-up of a decisive shot.
struct BulletCameraState {
    bool slowbulletOn = false;
    int slowbulletCooling = 0;  ///< Frames before it may run again.
    int slowbulletStade = 0;
    int slowbulletTimer = 0;
    double slowbulletZoom = 0;
    double slowbulletSx = 0;  ///< The level point that the bullet closes in on.
    double slowbulletSy = 0;
    int slowbulletSide = 0;  ///< The way it flies: 1 right, -1 left.
    Point slowbulletAdjust;  ///< How far it still has to go.
    double slowbulletFrame = 0;
    double slowbulletRot = 0;  ///< The frame that its drawing eases towards.
    int willBeHitedWho = 0;    ///< The person it follows, or 0.

    void expose(Fields& fields);
};

}  // namespace torvane
