/*
 * Works out where a clip's parts stand on a frame: each motion's value is laid over the rest pose,
 * and the skeleton then makes the result relative to the clip. Without a skeleton the poses stay
 * as the motions left them.
 */
#include "stage/timeline.h"

namespace torvane {
namespace {

// Offsets add and scales multiply, so a rest x of 10 with a value of 5 gives 15, while alpha
// replaces the resting value. The returned flag marks the property as driven.
Pose::Property apply(Channel channel, double value, Pose& pose) {
    Transform& transform = pose.transform;
    switch (channel) {
        case Channel::X: transform.x += value; return Pose::X;
        case Channel::Y: transform.y += value; return Pose::Y;
        case Channel::Rotation: transform.rotation += value; return Pose::Rotation;
        case Channel::Skew: transform.skew += value; return Pose::Skew;
        case Channel::ScaleX: transform.scaleX *= value; return Pose::ScaleX;
        case Channel::ScaleY: transform.scaleY *= value; return Pose::ScaleY;
        default: pose.alpha = value; return Pose::Alpha;
    }
}

}  // namespace

std::vector<Pose> Timeline::posesAt(int frame) const {
    std::vector<Pose> poses = rest;
    std::vector<double> reaching(poses.size(), 1);
    for (const auto& [part, channel, track] : motions) {
        const double value = track.valueAt(frame);
        if (channel == Channel::Reach) {
            reaching[part] = value;
        } else {
            poses[part].driven |= apply(channel, value, poses[part]);
        }
    }
    if (skeleton) skeleton->solve(poses, reaching);
    return poses;
}

}  // namespace torvane
