/*
 * Animates the road scene one step per update. Each step keeps the view shaking, sways the
 * background, advances its looping frames and then moves three papers. A paper goes through
 * launch, flight and a hidden wait, and its `resett` flag carries the end of that wait into the
 * next update, which launches it again.
 */
#include "missions/road_ride.h"

#include "gameplay/mission.h"

namespace torvane {

void RoadRide::update() {
    double& shake = level_.root().mission.view.shake;
    // Raises a weaker shake to 12 and leaves a stronger one alone.
    shake = std::max(shake, 12.0);
    sway(level_.child("bg"));
    stream(level_.child("bg"));
    for (int number = 1; number <= 3; ++number) {
        Clip& clip = level_.child(numbered("paper", number));
        if (papers_[number].resett) launch(papers_[number], clip);
        fly(papers_[number], clip);
    }
}

void RoadRide::sway(Clip& bg) {
    Random& random = level_.random();
    if (runOut(bgTimer_)) {
        bgTimer_ = random.between(30, 120);
        bgSx_ = random.between(-100, 100);
    }
    // The x jitter feeds into the next approach, while y is drawn afresh around 0 and so cannot
    // wander.
    bg.setPosition({approach(bg.x(), bgSx_, 0.2) + random.between(-3, 3), random.between(-3, 3)});
}

void RoadRide::stream(Clip& bg) {
    // The three loops of 15 frames run five apart: at tick 0 they show frames 6, 11 and 1.
    for (int line = 1; line <= 3; ++line)
        bg.child(numbered("line", line)).gotoAndStop((5 * line + ticks_) % 15 + 1);
    // Frames 2 to 30 repeat: tick 28 gives 30 and tick 29 gives 2.
    const int poleFrame = ticks_++ % 29 + 2;
    bg.child("pole").gotoAndStop(poleFrame);
    level_.child("car.boxx.windShield").gotoAndStop(poleFrame);
}

void RoadRide::launch(Paper& paper, Clip& clip) {
    Random& random = level_.random();
    clip.setVisible(true);
    clip.setPosition({random.between(0, levelSize.x), random.between(0, levelSize.y)});
    clip.setScale(random.between(6, 8.5));
    if (random.chance(0.5)) clip.setScaleX(-clip.scaleX());
    clip.setRotation(random.between(0, 360));
    paper = {.resett = false,
             .target = {random.between(700, 900), random.between(380, 580)},
             .framee = random.between(0, 30),
             .frameeSpeed = random.between(3, 6),
             .speedR = random.between(-10, 10),
             .timer = random.between(0, 35)};
}

void RoadRide::fly(Paper& paper, Clip& clip) {
    clip.setPosition(approach(clip.position(), paper.target, 0.3));
    clip.setRotation(clip.rotation() + paper.speedR);
    clip.setScale(approach(clip.scaleX(), 0.5, 0.2));
    paper.framee += paper.frameeSpeed;
    if (paper.framee > 30) paper.framee = 1;
    clip.gotoAndStop(roundHalfUp(paper.framee));
    // A mirrored paper has a negative scale, so without the absolute value it would count as
    // shrunk from its first frame.
    if (std::abs(clip.scaleX()) > 0.65) return;

    clip.setVisible(false);
    paper.resett = runOut(paper.timer);
}

}  // namespace torvane
