/*
 * Declares the object that owns a mission's parts and through which they reach each other, the
 * level and the settings. Each frame, gameplay runs the interface, the view and the ending, and
 * then the world unless the game is paused or the mission has left the place.
 */
#pragma once

#include "gameplay/controls/control_display.h"
#include "gameplay/controls/controls.h"
#include "gameplay/controls/gauges.h"
#include "gameplay/effects/effects.h"
#include "gameplay/ending.h"
#include "gameplay/hud/hud.h"
#include "gameplay/level.h"
#include "gameplay/level_settings.h"
#include "gameplay/persons/persons.h"
#include "gameplay/shots/bullet_camera.h"
#include "gameplay/shots/enemy_shots.h"
#include "gameplay/shots/gun.h"
#include "gameplay/shots/impacts.h"
#include "gameplay/touch_zones.h"
#include "gameplay/vehicles/vehicles.h"
#include "gameplay/view/camera.h"
#include "gameplay/view/scope.h"

namespace torvane {

/// Sets mission `lvl` up and runs it, frame by frame, until the root leaves the place. Its state is the
/// root's `mission`, and its parts do the work.
class Mission final : public PlaceScript {
public:
    /// The mission being played.
    static Mission& of(const GameRoot& root) { return root.child<Mission>("mission"); }

    void enter() override;

    // Only valid once level_ is set: before that this dereferences a null pointer, as settings
    // does with settings_.
    Level& level() const { return *level_; }
    const LevelSettings& settings() const { return *settings_; }
    // Built anew on each call, so it follows the root's current margins.
    TouchZones zones() const { return {{root().rd.adjustX, root().rd.adjustY}}; }

    // The parts are built in this order, before level_ and settings_ below get their null values.
    // A part's constructor may therefore keep the reference to the mission, but must not use the
    // level, the settings or a later part.
    Controls controls{*this};
    Gauges gauges{*this};
    ControlDisplay controlDisplay{*this};
    Hud hud{*this};
    Camera camera{*this};
    Scope scope{*this};
    Gun gun{*this};
    Impacts impacts{*this};
    BulletCamera bulletCamera{*this};
    Persons persons{*this};
    EnemyShots enemyShots{*this};
    Vehicles vehicles{*this};
    Effects effects{*this};
    Ending ending{*this};

private:
    MissionState& state() const { return root().mission; }

    // mission_setup.cpp
    void makeLevel();
    void countPieces();
    Clip& addWeapon(Clip& holder) const;
    void dressSniper();
    void dressRifleman();
    void showWeapon();
    void pinHud();
    void placeTraceLabels() const;

    // mission.cpp
    void gameplay();
    void showBrokenFrame();
    void runInterface();
    void runView();
    void runWorld();

    Level* level_ = nullptr;
    const LevelSettings* settings_ = nullptr;
};

}  // namespace torvane
