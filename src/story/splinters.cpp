/*
 * Keeps the clip hidden until its "fly" action first runs, then throws its children with random
 * speeds, sizes and angles. That run and later ones move and turn them.
 */
#include "story/splinters.h"

#include "stage/random.h"

namespace torvane {
namespace {

constexpr int splinterCount = 8;
constexpr double drag = 0.95;
constexpr double spinPerSpeed = 2.5;

/// A rising splinter slows until it tips over, and then falls ever faster.
double pulledDown(double speed) {
    constexpr double tippingSpeed = -0.5;
    if (speed < tippingSpeed) speed *= 0.9;
    // Shrinking alone would never turn a rise into a fall, so the speed jumps here: -0.52 becomes
    // -0.468, then 1, and returns as 1.1.
    if (speed >= tippingSpeed && speed < 1) speed = 1;
    return speed >= 1 ? speed * 1.1 : speed;
}

}  // namespace

void Splinters::onCreated() {
    setVisible(false);
    attach("fly", [this] { fly(); });
}

void Splinters::launch() {
    setVisible(true);
    for (int i = 1; i <= splinterCount; ++i) {
        Clip& clip = child(numbered("mc", i));
        splinters_.push_back({&clip, {random().between(-30, 10), random().between(-20, 20)}});
        clip.setScaleX(random().between(0.2, 1));
        clip.setScaleY(random().between(0.2, 1));
        clip.setRotation(random().between(0, 360));
    }
}

void Splinters::fly() {
    // The filled list marks the launch as done, so the random values are drawn once.
    if (splinters_.empty()) launch();
    for (auto& [clip, speed] : splinters_) {
        speed = {speed.x * drag, pulledDown(speed.y)};
        clip->moveBy(speed);
        clip->setRotation(clip->rotation() + speed.x * spinPerSpeed);
    }
}

}  // namespace torvane
