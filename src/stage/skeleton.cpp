/*
 * Bends two-part limbs towards their targets, then rewrites the poses into the clip's own space.
 * Poses come in relative to their parent part, and joints_ holds them as matrices. Limbs are
 * solved in list order, so a later one sees what an earlier one moved. Flattening has to come
 * last, because it replaces the relative transforms that the solving reads.
 */
#include "stage/skeleton.h"

#include <algorithm>
#include <cmath>

#include "stage/numbers.h"

namespace torvane {
namespace {

double bearing(Point direction) {
    return toDegrees(std::atan2(direction.y, direction.x));
}

/// In a triangle, the angle between the sides `a` and `b`; as near as can be when they do not close.
double cornerAngle(double a, double b, double opposite) {
    if (a * b == 0) return 0;
    return toDegrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0, 1.0)));
}

double turnTowards(double from, double to, double share) {
    // Takes the short way round: from 170 to -170 the remainder is 20, so a share of 0.5 gives
    // 180.
    return from + std::remainder(to - from, 360) * share;
}

class Solver {
public:
    Solver(const Skeleton& skeleton, std::span<Pose> poses) : parents_(skeleton.parents), poses_(poses) {
        joints_.reserve(poses.size());
        for (const Pose& pose : poses) joints_.push_back(pose.transform.matrix());
    }

    void reach(const Skeleton::Limb& limb, double share) {
        if (share > 0) bend(limb, share);
        carryTarget(limb, 1 - share);
    }

    void flatten() {
        // Reads joints_, which stays relative, so a parent that is already rewritten does not
        // shift its children twice. Parts without a parent are in the clip's space from the start.
        for (std::size_t part = 0; part < poses_.size(); ++part) {
            if (!parents_[part]) continue;
            poses_[part].transform = Transform::of(inClip(part));
            poses_[part].driven |= Pose::wholeTransform;
        }
    }

private:
    Matrix parentInClip(std::size_t part) const {
        return parents_[part] ? inClip(*parents_[part]) : Matrix{};
    }
    Matrix inClip(std::size_t part) const { return parentInClip(part) * joints_[part]; }

    /// From the space of `part` to the one in which the joint of `other` is given.
    Matrix besideJointOf(std::size_t other, std::size_t part) const {
        // A parent that is squashed flat has no inverse, and the identity takes its place.
        return parentInClip(other).inverse().value_or(Matrix{}) * inClip(part);
    }

    // Has to follow a change to a part's transform while limbs are being solved, or later steps
    // would read its old matrix.
    void update(std::size_t part) {
        joints_[part] = poses_[part].transform.matrix();
        poses_[part].driven |= Pose::wholeTransform;
    }

    // Solves the triangle of the two lengths and the distance to the goal, in the space that holds
    // the upper joint. With lengths 3 and 4, a goal 5 away at bearing 0 and a side of 1, the upper
    // part points to 53.13 and the lower to 53.13 - 90 = -36.87.
    void bend(const Skeleton::Limb& limb, double share) {
        Transform& upper = poses_[limb.upper].transform;
        Transform& lower = poses_[limb.lower].transform;
        const Point goal = besideJointOf(limb.upper, limb.target).map(Point{}) - Point{upper.x, upper.y};
        const Point middle{lower.x * upper.scaleX, lower.y * upper.scaleY};

        const double upperLength = distance({}, middle);
        const double lowerLength = std::abs(limb.lowerLength * lower.scaleY * upper.scaleY);
        const double span = distance({}, goal);
        const double side = limb.fold == Skeleton::Limb::Fold::Back ? -1 : 1;
        const double upperBearing = bearing(goal) + side * cornerAngle(upperLength, span, lowerLength);
        const double lowerBearing = upperBearing - side * (180 - cornerAngle(upperLength, lowerLength, span));

        const double upperTurn = upperBearing - bearing(middle);
        // An unturned lower part points along its y axis, at bearing 90, and is carried round by
        // the upper part, so both are taken off. A mirrored upper part reverses the sense of the
        // turn.
        const double lowerTurn = (lowerBearing - 90 - upperTurn) * std::copysign(1, upper.scaleX);
        upper.rotation = turnTowards(upper.rotation, upperTurn, share);
        lower.rotation = turnTowards(lower.rotation, lowerTurn, share);
        update(limb.upper);
        update(limb.lower);
    }

    void carryTarget(const Skeleton::Limb& limb, double turningShare) {
        const Matrix lower = besideJointOf(limb.target, limb.lower);
        const Point end = lower.map(Point{0, limb.lowerLength});
        Transform& target = poses_[limb.target].transform;
        // Done even at a full share, so that the target stays on the limb's end when the goal is
        // out of reach.
        target.x = end.x;
        target.y = end.y;
        // This bearing is the turn of the lower part's y axis. The target follows it fully at a
        // share of 0 and keeps its own rotation at 1.
        if (turningShare > 0) target.rotation += bearing({lower.d, -lower.c}) * turningShare;
        update(limb.target);
    }

    const std::vector<std::optional<std::size_t>>& parents_;
    std::span<Pose> poses_;
    std::vector<Matrix> joints_;
};

}  // namespace

void Skeleton::solve(std::span<Pose> poses, std::span<const double> reaching) const {
    Solver solver(*this, poses);
    for (const Limb& limb : limbs) solver.reach(limb, std::clamp(reaching[limb.upper], 0.0, 1.0));
    solver.flatten();
}

}  // namespace torvane
