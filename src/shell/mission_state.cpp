/*
 * Offers the variables of a mission by name through one Fields list. MissionState::expose() hands
 * that list to each topic in turn, and most topics pass their members to EXPOSE_FIELDS, which
 * makes the names out of the source text itself. Renaming a member therefore changes the name it
 * answers to. The names carry no topic prefix, so they must differ across all topics. Gauges,
 * waypoints and the aim saved before a reload have names built by hand, because the macro could
 * not produce them.
 */
#include "shell/mission_state.h"

#include "shell/mission/field_list.h"

namespace torvane {
namespace {

// Both gauges have the same member names, so the axis and number tell them apart. With "X" and "1"
// the names include gageX, gageHandicapXRound and draggingGage1. The gauge's step and shownUnit
// are not offered.
void exposeGauge(Fields& fields, Gauge& gauge, const std::string& axis, const std::string& number) {
    fields.add("gage" + axis, gauge.gage);
    fields.add("gageHandicap" + axis, gauge.gageHandicap);
    fields.add("gage" + axis + "Round", gauge.gageRound);
    fields.add("gageHandicap" + axis + "Round", gauge.gageHandicapRound);
    fields.add("gageFrame" + axis, gauge.gageFrame);
    fields.add("gageClickStade" + axis, gauge.gageClickStade);
    fields.add("draggingGage" + number, gauge.draggingGage);
}

}  // namespace

void MissionState::expose(Fields& fields) {
    // Calls expose() on the topics from left to right. A topic added to MissionState must be added
    // to this list too, or its variables answer to no name.
    const auto exposeAll = [&fields](auto&... topics) { (topics.expose(fields), ...); };
    exposeAll(run, player, view, sway, bulletCamera, weapon, shots, controls, gauges, people, vehicles,
              scenery, objectives, hint, hud, special);
}

// Covers the waypoints present at the time of the call; one that operator[] creates later is not
// offered by it. Waypoint 3 answers to posi.goto_3 and posi.timer_3.
void WaypointGraph::expose(Fields& fields) {
    for (auto& [number, waypoint] : waypoints_) {
        fields.add(numbered("posi.goto", number), waypoint.next);
        fields.add(numbered("posi.timer", number), waypoint.wait);
        // The name exists just for waypoints that have the jump set when this runs.
        if (waypoint.jump) fields.add(numbered("posi.jump", number), waypoint.jump);
        for (int spot = 1; spot <= Waypoint::lastHidingSpot; ++spot) {
            // A bit of a bitset cannot be bound as a bool reference, so each set spot gets a
            // getter that gives a constant 2. It does not follow later changes to the bit. Spot 7
            // of waypoint 3 becomes posi.hide_3_7, and a spot that is not set has no name. Bit 0
            // is skipped, as spots count from 1.
            if (waypoint.hidingSpots[spot])
                fields.add({numbered(numbered("posi.hide", number), spot), [] { return 2.0; }});
        }
    }
}

void CourseState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, act, mode, slowmotion, timeLaps, winTimer, failTimer);
}

void PlayerState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, energy, energyOn, hitedTimer, hitedTimer_st, bramSide);
}

void ViewState::expose(Fields& fields) {
    // mousePosi is a Point and so answers to mousePosiX and mousePosiY.
    EXPOSE_FIELDS(fields, mousePosi, camOn, camOnZoom, sx, sy, camSpeed, shake, zoom, zoomed, zoomMin,
                  zoomMax, zoomSpeed, zoomAdjust, zoomOn, zoomCheckTimer, zoomCheckTimer_st, zoomSfxTimer,
                  zoomSfxMem);
    // Added by hand because the axis letter stands in the middle; the macro would give
    // mousePosi_beforeReloadX.
    fields.add("mousePosiX_beforeReload", mousePosi_beforeReload.x);
    fields.add("mousePosiY_beforeReload", mousePosi_beforeReload.y);
}

void SwayState::expose(Fields& fields) {
    // The Points breath, breathForce and reload get a capital X and Y, as in breathForceX.
    // breathPosix and breathSpeedx are plain numbers whose small letter is part of the member's
    // own name.
    EXPOSE_FIELDS(fields, breath, breathForce, breathForceOverall, breathForceOverall_st, breathPosix,
                  breathPosiy, breathSpeedx, breathSpeedy, breathSpeedOverall, breathSpeedOverall_st, reload,
                  reloadScale, reloadRotation, vorlanFrame);
}

void BulletCameraState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, slowbulletOn, slowbulletCooling, slowbulletStade, slowbulletTimer, slowbulletZoom,
                  slowbulletSx, slowbulletSy, slowbulletSide, slowbulletAdjust, slowbulletFrame,
                  slowbulletRot, willBeHitedWho);
}

void WeaponState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, wpUsed, wpAutomatic, stability, power, magCapacity, mag, cooling, cooling_st,
                  reloading, reloadTime, reloadingTimer, reloadingFrame);
}

void ShotState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, bulletSpeed, bullet_nb, bramBullet_nb, lastBullet, whatTouched_typee,
                  whatTouched_nb, bulletsShot, bulletsHit, bulletsHitCan, headshots, gunHasBeenReloaded,
                  gunHasBeenZoomed);
}

void ControlState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, activatedButton, activatedButtonTimer, draggingActivated, mirelButton, zoomButton,
                  reloadFromPressed, nightvisionPressed, mTouchFor_shooting, zoomDragOn, fromPressed,
                  pressedTimer, slowmotionPressed, slowmotionCooling);
}

void GaugeState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, gageLastMouseX, gageCercleTypee, gageCercleNb);
    // The wind is the X gauge with number 1, the distance the Y gauge with number 2.
    exposeGauge(fields, wind, "X", "1");
    exposeGauge(fields, distance, "Y", "2");
}

void PeopleState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, protectOn, lightedActivated, hittSize, enemiesMax, enemiesAlive, enemiesAlerted,
                  enemiesKilled, alertedWho, enBullet_nb);
    // The waypoints add their own posi. names, so the route graph is not listed in the macro
    // above.
    posi.expose(fields);
}

void VehicleState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, carMax, helicoMax, car_nb, helico_nb, en_nb, posi_nb);
}

void SceneryState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, wallsMax, actCustoms, infoMax, flareMax, fireMax, flagMax, waterSpotMax, blood_nb,
                  part_nb, smoke_nb, explosion_nb, smokeWindX, nightvision, nightvisionOn);
}

void ObjectiveState::expose(Fields& fields) {
    // The two arrays unfold into obTxx_1 to obTxx_4 and obDone_1 to obDone_4.
    EXPOSE_FIELDS(fields, obNb, lvlPart, obTxx, obDone, obViewTimer);
}

void HintState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, hintsOn, mirelAssistanceOn, hintTarget, hintShoot, hintTargetMem, hintShootMem,
                  hintOpeningTimer, dialHintMem);
}

void HudState::expose(Fields& fields) {
    EXPOSE_FIELDS(fields, targetWhat, ally, tutoTimer, tutoOnTimer, staminaTimer, achivTimer,
                  achivCheckTimer);
}

void SpecialStageState::expose(Fields& fields) {
    // Each goal array gives three names, shootoutReach_1 to shootoutReach_3 for instance, while
    // shootoutTimer stays a single value.
    EXPOSE_FIELDS(fields, shootoutTimer, shootoutTimerReach, shootoutReach, shootoutBeersMax, shootoutBeers);
}

}  // namespace torvane
