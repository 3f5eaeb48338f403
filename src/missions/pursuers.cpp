/*
 * Runs the car that chases the truck and its two gunmen. A wave makes the car weave towards random
 * targets, and between waves it drops back while the gunmen duck and recover. The car is placed
 * before the gunmen are seated, because their size and position come from it. The level starts a
 * wave, calls update() and asks endWave() whether it is over.
 */
#include "missions/pursuers.h"

#include "gameplay/mission.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr Sfx tyres{250};
constexpr int wreckedPicture = 4;
constexpr double seatOffsets[] = {0, -17, -35};
constexpr int risenFrame = 30;
constexpr int aimingFrame = 28;
/// A gunman right of this has no line of fire.
constexpr double outOfLine = 1030;

double sideOf(int gunman) {
    return gunman == 1 ? -1 : 1;
}

}  // namespace

void Pursuers::beginWave(int wave) {
    carWave_ = wave;
    waveRuns_ = true;
}

bool Pursuers::endWave() {
    // A gunman without a part in the wave does not count as fighting, so waves 1 and 2 end with a
    // single man down.
    if (!waveRuns_ || fighting(1) || fighting(2)) return false;
    waveRuns_ = false;
    return true;
}

void Pursuers::update() {
    runOut(tiresTimer_);
    waveRuns_ ? weave() : fallBack();
    placeCar();
    for (const int number : {1, 2}) {
        takeHits(number);
        seat(number);
        attack(number);
    }
}

void Pursuers::weave() {
    if (runOut(carMoveTimer_)) {
        Random& random = level_.random();
        carMoveTimer_ = random.between(15, 30);
        carDistSx_ = random.between(30, 100);
        carPosiXSx_ = random.between(-200, 200);
        // The car may swerve every 15 to 30 frames, but the tyres are heard at most once in 120.
        if (tiresTimer_ <= 0) {
            tiresTimer_ = 120;
            level_.root().sfxGo(tyres, 3);
        }
    }
    carDist_ = approach(carDist_, carDistSx_, 0.075);
    carPosiX_ = approach(carPosiX_, carPosiXSx_, 0.075);
}

void Pursuers::fallBack() {
    // From 100 the way back takes 134 frames. A beaten car goes on past 0 and is then hidden.
    if (carDist_ > 0 || beaten()) carDist_ -= 0.75;
    if (!beaten() || carDist_ > 0) return;
    for (const char* name : {"car", "act_1", "act_2"}) level_.child(name).setVisible(false);
}

void Pursuers::placeCar() {
    Clip& car = level_.child("car");
    // At distance 0 the offset is (950, 530) and the scale 0.14; at 100 it is (800, 770) and 1.62,
    // before the sideways sway.
    car.setPosition(level_.child("bg").position() +
                    Point{950 - 1.5 * carDist_ + carPosiX_ * car.scaleY(), 530 + 2.4 * carDist_});
    car.setScale((14 + 1.48 * carDist_) / 100);
    car.gotoAndStop(std::clamp(roundHalfUp(carDist_ / 10), 1, 10));
    if (beaten()) return car.child("boxx").gotoAndStop(wreckedPicture);

    const int picture = carDist_ <= 25 ? 1 : carDist_ <= 65 ? 2 : 3;
    car.child("boxx").gotoAndStop(picture);
    seatOffset_ = seatOffsets[picture - 1];
}

void Pursuers::takeHits(int number) {
    // Reading the hit also clears it, so one bullet counts once.
    if (std::exchange(level_.aa.actHited[number], ActorHit::Watched) == ActorHit::Hit) {
        const Clip& figure = level_.actor(number);
        const Point wound{sideOf(number) * level_.random().between(0, 35), -level_.random().between(0, 35)};
        Mission::of(level_.root())
            .effects.bloodBurst(figure.position() + wound * figure.scaleY(), 0.5 * figure.scaleY());
        gunmen_[number].energy -= 0.15 * level_.root().mission.weapon.power;
    }
    // Between waves both gunmen are back at full energy, so no damage carries over.
    if (!waveRuns_) gunmen_[number].energy = Gunman{}.energy;
}

void Pursuers::seat(int number) {
    int& frame = gunmen_[number].framee;
    // Rising and ducking take 29 frames each, as the frame moves by one and stays within 1 to 30.
    frame = std::clamp(frame + (fighting(number) ? 1 : -1), 1, risenFrame);

    const Clip& car = level_.child("car");
    Clip& figure = level_.actor(number);
    figure.gotoAndStop(frame);
    figure.setScaleX(car.scaleY() * sideOf(number));
    figure.setScaleY(std::abs(car.scaleY()));
    figure.setPosition(car.position() + Point{65 * sideOf(number), -35 + seatOffset_} * figure.scaleY());
}

void Pursuers::attack(int number) {
    Gunman& gunman = gunmen_[number];
    if (level_.actor(number).x() > outOfLine) gunman.attackShots = 0;
    // In the last wave the timer runs at double pace, giving a salvo about every 60 frames instead
    // of 120.
    if (fighting(number) && runOut(gunman.attackTimer, carWave_ == lastWave ? 2 : 1)) {
        gunman.attackTimer = 120;
        gunman.attackShots = 3;
    }
    // A salvo waits until the man is almost fully up, and its shots are 4 frames apart.
    if (gunman.attackShots <= 0 || gunman.framee < aimingFrame || !runOut(gunman.attackShotsTimer)) return;
    gunman.attackShotsTimer = 4;
    --gunman.attackShots;
    fire(number);
}

/// From a swerving car, only one shot in 12 to 18 seconds finds its mark.
void Pursuers::fire(int number) {
    GameRoot& root = level_.root();
    const Clip& figure = level_.actor(number);
    const Point muzzle = figure.position() + Point{-10 * sideOf(number), -40} * figure.scaleY();
    root.sfxGo(Sfx::EnemyShot, 3);
    // The timer starts again only after a shot that will hit, so misses do not put off the next
    // hit.
    if (Mission::of(root)
            .enemyShots.fireAtPlayer(muzzle, 0.35 * figure.scaleY(), &level_.child("car"))
            .willHit)
        root.mission.player.hitedTimer = ticksPerSecond * level_.random().between(12, 18);
}

void Pursuers::expose(Fields& fields) {
    fields.add("aa.carStade", waveRuns_);
    fields.add("aa.carWave", carWave_);
    fields.add("aa.carDist", carDist_);
    fields.add("aa.carPosiX", carPosiX_);
    fields.add("aa.carMoveTimer", carMoveTimer_);
    fields.add("aa.tiresTimer", tiresTimer_);
}

}  // namespace torvane
