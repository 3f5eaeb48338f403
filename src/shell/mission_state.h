#pragma once

#include "shell/mission/control_state.h"
#include "shell/mission/course_state.h"
#include "shell/mission/hud_state.h"
#include "shell/mission/view_state.h"
#include "shell/mission/weapon_state.h"
#include "shell/mission/world_state.h"

namespace torvane {

class Fields;

/// Everything that a mission keeps, by topic. Each attempt starts from a fresh one. The rules that work on
/// it are in src/gameplay.
struct MissionState {
    CourseState run;
    PlayerState player;
    ViewState view;
    SwayState sway;
    BulletCameraState bulletCamera;
    WeaponState weapon;
    ShotState shots;
    ControlState controls;
    GaugeState gauges;
    PeopleState people;
    VehicleState vehicles;
    SceneryState scenery;
    ObjectiveState objectives;
    HintState hint;
    HudState hud;
    SpecialStageState special;

    /// Every field answers to its own name, whatever its topic.
    void expose(Fields& fields);
};

}  // namespace torvane
