/*
 * Blows a fixed number of child clips about, one step per run of a handler attached to their
 * holder. A step places a particle if a placement is due, steers it towards its current gust,
 * moves it, notes whether it has left, and stretches and tilts it by its speed. The style sets the
 * ranges and the pace.
 */
#include "shell/pieces/drift_particles.h"

#include <utility>

#include "stage/random.h"
#include "stage/stage.h"

namespace torvane {
namespace {

constexpr double rightLimit = 850;

class Particle {
public:
    Particle(Clip& clip, const DriftStyle& style)
        : clip_(clip), shape_(clip.child("boxx")), random_(clip.stage().random()), style_(style) {}

    void step() {
        // Emptied as it is read, so one departure leads to one placement. It starts out filled
        // with `start`, which makes the first step place the particle too.
        if (dueIn_) place(*std::exchange(dueIn_, std::nullopt));
        steer();
        // `sideways` scales only the distance moved: `speed_` stays unscaled for the stretch and
        // the tilt.
        clip_.moveBy(Point{speed_.x * style_.sideways, speed_.y} * style_.slowmotion);
        if (clip_.x() > rightLimit || clip_.y() <= style_.top) dueIn_ = style_.respawn;
        showSpeed();
    }

private:
    void place(const Rect& area) {
        clip_.setPosition({random_.between(area.left, area.right), random_.between(area.top, area.bottom)});
        clip_.setScale(random_.between(style_.scale.low, style_.scale.high));
        clip_.setAlpha(random_.between(style_.alpha.low, style_.alpha.high));
        speed_ = {random_.between(style_.launchX.low, style_.launchX.high), -random_.between(8, 23)};
        timer_ = 0;
        if (!style_.tumbles) return;
        shape_.gotoAndStop(random_.pick(1, 2));
        shape_.setRotation(random_.between(0, 360));
    }

    void steer() {
        if (timer_ > 0) {
            // Gusts age at the style's pace: with a slowmotion of 0.5, a timer of 4 lasts 8 steps.
            timer_ -= style_.slowmotion;
        } else {
            timer_ = random_.between(4, 19);
            gust_ = {random_.between(style_.gustX.low, style_.gustX.high), -random_.between(-5, 20)};
        }
        speed_ = {approach(speed_.x, gust_.x, 0.4), approach(speed_.y, gust_.y, 0.4)};
    }

    void showSpeed() {
        if (style_.tumbles)
            shape_.setRotation(shape_.rotation() + (speed_.x - speed_.y) / 2 * style_.slowmotion);
        shape_.setScaleX(1 + std::abs(speed_.x) / 10);
        shape_.setScaleY(1 + std::abs(speed_.y) / 10);
        // The slope below divides by the horizontal speed, so at 0 the clip keeps its last tilt.
        if (speed_.x == 0) return;
        clip_.setRotation(approach(clip_.rotation(), toDegrees(std::atan(speed_.y / speed_.x)), 0.2));
    }

    Clip& clip_;
    Clip& shape_;
    Random& random_;
    DriftStyle style_;
    std::optional<Rect> dueIn_ = style_.start;  ///< Where it is placed next.
    Point speed_;
    Point gust_;  ///< The speed that it is heading for.
    double timer_ = 0;
};

}  // namespace

void driftParticles(Clip& holder, const DriftStyle& style) {
    std::vector<Particle> particles;
    for (int n = 1; n <= style.count; ++n) particles.emplace_back(holder.child(numbered("m", n)), style);
    // The handler owns its copy of the particles, and `mutable` lets their speeds and timers carry
    // over between runs.
    holder.attach("driftParticles", [particles]() mutable {
        for (Particle& particle : particles) particle.step();
    });
}

}  // namespace torvane
