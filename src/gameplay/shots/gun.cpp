/*
 * Turns trigger pulls into shots, flies them to their landing point and keeps the magazine. equip
 * fills the weapon state that the other methods share, so it comes first. shoot runs the timers
 * down and, when nothing stands in the way, calls fire, which works out the aim and launches one
 * bullet or three pellets from a pool of three clips. flyBullets carries them to their end and
 * hands the landing point to the impacts, unless the bullet camera took the shot over. reload
 * leads a request from Asked through Running to Ready, and shoot holds fire until then.
 */
#include "gameplay/shots/gun.h"

#include "gameplay/mission.h"
#include "shell/mission/field_list.h"

namespace torvane {
namespace {

constexpr int bulletCount = 3;
constexpr int idleFrame = 1;
constexpr int flightFrame = 2;
constexpr double flightLength = 50;
constexpr Point pelletSpread[] = {{0, -15}, {-20, 15}, {20, 15}};

// The rifleman's animation.
constexpr int restPose = 1;
constexpr int shotPose = 51;
constexpr int reloadPose = 70;
constexpr int reloadPoseLength = 35;

}  // namespace

void Gun::equip() {
    const SaveRecord& save = root().userVars;
    const int used = save.equipped(state().run.mode);
    const int capacity = roundHalfUp(save.statOf(used, Stat::Capacity));
    // The whole state is replaced: what is not named here, such as a reload under way, falls back
    // to its default.
    weapon() = {.wpUsed = used,
                .wpAutomatic = used >= 3 && used <= lastAssaultWeapon,
                .stability = save.statOf(used, Stat::Stability),
                .power = save.statOf(used, Stat::Power),
                .magCapacity = capacity,
                .mag = capacity,
                .cooling_st = save.statOf(used, Stat::FiringRate),
                .reloadTime = save.statOf(used, Stat::Reload)};

    ViewState& view = state().view;
    if (const double zoom = save.statOf(used, Stat::Zoom); zoom > 0) view.zoomMax = zoom;
    view.zoomSpeed = view.zoomMax * 0.14 / 5;

    // A mission starts with the sway at full strength, and lets it settle.
    SwayState& sway = state().sway;
    sway.breathForceOverall = 0.5 - weapon().stability * 0.046;
    sway.breathForceOverall_st = sway.breathForceOverall * (state().run.assault() ? 0.01 : 0.4);
}

void Gun::reload() {
    WeaponState& gun = weapon();
    if (gun.reloading == Reloading::Asked) startReload();
    if (!gun.beingReloaded()) {
        gun.reloadingFrame = 1;
        return;
    }
    state().view.shake = std::min(state().view.shake, 20.0);
    gun.reloadingFrame += 70 / gun.reloadTime * slowmotion();
    // A shotgun's shorter timer starts this part-way: with 6 of 8 shells left it begins at 0.75,
    // so the pose starts at 70 + 26 = 96 and not at 70.
    const double done = 1 - gun.reloadingTimer / gun.reloadTime;
    if (state().run.assault())
        level().child("bram.anim").gotoAndStop(reloadPose + roundHalfUp(done * reloadPoseLength));
    if (runOut(gun.reloadingTimer)) finishReload();
}

void Gun::startReload() {
    WeaponState& gun = weapon();
    const bool allowed = state().run.playerInControl() && gun.mag < gun.magCapacity;
    gun.reloading = allowed ? Reloading::Running : Reloading::Ready;
    if (!allowed) return;

    state().view.mousePosi_beforeReload = state().view.mousePosi;
    state().shots.gunHasBeenReloaded = true;
    gun.reloadingTimer = gun.reloadTime;
    // A shotgun is loaded shell by shell.
    if (gun.shotgun()) gun.reloadingTimer = gun.reloadTime * (gun.magCapacity - gun.mag) / gun.magCapacity;
}

void Gun::finishReload() {
    root().sfxGo(Sfx::ReloadDone);
    weapon().mag = weapon().magCapacity;
    weapon().reloading = Reloading::Ready;
    state().sway.vorlanFrame = 50;
    if (state().run.assault()) {
        level().child("bram.anim").gotoAndPlay(restPose);
    } else if (state().view.zoomed > state().view.zoomMin) {
        mission().camera.zoomCheck();
    }
}

void Gun::shoot() {
    // Both timers run before the checks below, so they go on during scripted scenes and reloads.
    // Any slow motion cools the weapon at 0.65, not in proportion.
    runOut(weapon().cooling, slowmotion() == 1 ? 1 : 0.65);
    runOut(state().bulletCamera.slowbulletCooling);
    if (!state().run.playerInControl() || !state().player.alive()) {
        // A finger that lifts during a scripted scene must not fire when the scene is over.
        state().controls.fromPressed = false;
        return;
    }
    if (!mission().controls.triggerPulled() || weapon().reloading != Reloading::Ready) return;
    if (!state().view.zoomOn) return mission().camera.zoomIn();
    if (weapon().cooling > 0) return;
    weapon().mag > 0 ? fire() : root().sfxGo(Sfx::DryFire);
}

void Gun::fire() {
    WeaponState& gun = weapon();
    --gun.mag;
    gun.cooling = gun.cooling_st;
    ++state().shots.bulletsShot;
    // This allows one counted hit for the whole shot, however many pellets strike.
    state().shots.bulletsHitCan = true;
    root().sfxGo(shotOf(gun.wpUsed));

    const Point target = aimedPoint();
    if (state().run.assault()) turnRifleman(target);
    if (gun.shotgun()) {
        for (const Point spread : pelletSpread) launch(target + spread);
    } else {
        launch(target);
    }
    // Both aimedPoint and launch read the sight, so the kick waits until they are done.
    mission().scope.kick();
}

Point Gun::aimedPoint() const {
    if (state().run.assault()) return mission().camera.toLevel(root().mTouch[1].posi);
    const Point drift{1.0 * state().gauges.wind.error(), 1.0 * state().gauges.distance.error()};
    return mission().camera.toLevel(mission().scope.sight() + drift);
}

void Gun::turnRifleman(Point target) {
    Clip& bram = level().child("bram");
    state().player.bramSide = target.x > bram.x() ? 1 : -1;
    bram.setScaleX(bram.scaleY() * state().player.bramSide);
    bram.child("anim").gotoAndPlay(shotPose);
}

void Gun::launch(Point landing) {
    Bullet& bullet = pooledBullet(takeTurn(state().shots.bullet_nb, bulletCount));
    // The slot stays idle if the bullet camera takes the shot, so flyBullets does not land it a
    // second time.
    bullet.gotoAndStop(idleFrame);
    if (mission().bulletCamera.takeOver(landing)) return;

    bullet.gotoAndStop(flightFrame);
    bullet.setVisible(state().run.sniper());
    bullet.setPosition(mission().camera.toLevel(mission().scope.sight()));
    bullet.setRotation(-15);
    bullet.landing = landing;
    bullet.stade = 1;
    bullet.power = weapon().power;
    if (state().run.assault()) {
        const Clip& bram = level().child("bram");
        mission().effects.tracerGo(
            bram.position() + Point{110.0 * state().player.bramSide, -100} * bram.scaleY(), landing);
    }
}

double Gun::flightStep() const {
    if (state().run.assault()) return 35;
    return state().shots.bulletSpeed * (state().gauges.distance.inPlay() ? 0.33 : 1);
}

int Gun::flightFrames() const {
    // stade starts at 1 and the bullet lands above 50. A step of 35 gives 36 and 71, so 2 frames;
    // a step of 7 reaches exactly 50 after 7 frames and needs an eighth. This must keep agreeing
    // with launch and flyBullets.
    return static_cast<int>((flightLength - 1) / flightStep()) + 1;
}

bool Gun::bulletInFlight() const {
    for (int number = 1; number <= bulletCount; ++number) {
        if (pooledBullet(number).currentFrame() == flightFrame) return true;
    }
    return false;
}

Bullet& Gun::pooledBullet(int number) const {
    return world().child<Bullet>(numbered("bullet", number));
}

void Gun::flyBullets() {
    for (int number = 1; number <= bulletCount; ++number) {
        Bullet& bullet = pooledBullet(number);
        if (bullet.currentFrame() != flightFrame) continue;
        bullet.stade += flightStep();
        bullet.child("boxx").gotoAndStop(roundHalfUp(bullet.stade));
        // Zoomed to 3 the bullet is 0.2 wide; from 4.5 on it stays at 0.05, so that it neither
        // vanishes nor turns over.
        bullet.setScaleX(std::max(5 - state().view.zoomed, 0.5) * 0.1);
        bullet.setScaleY(bullet.scaleX() * 2.5);
        bullet.setPosition(approach(bullet.position(), bullet.landing, 0.6 * slowmotion()));
        if (bullet.stade <= flightLength) continue;

        bullet.gotoAndStop(idleFrame);
        state().shots.lastBullet = bullet.landing;
        // The impact goes by landing, as slow motion holds back the clip's approach but not stade.
        mission().impacts.bulletImpact(bullet.landing, bullet.power);
    }
}

void Bullet::expose(Fields& fields) {
    Clip::expose(fields);
    fields.add("sx", landing.x);
    fields.add("sy", landing.y);
    EXPOSE_FIELDS(fields, stade, power);
}

}  // namespace torvane
