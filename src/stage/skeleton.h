#pragma once

#include <optional>
#include <span>
#include <vector>

#include "stage/pose.h"

namespace torvane {

/// How the parts of a rig hang together. Parts go by their index among the clip's placements.
struct Skeleton {
    /// Two parts that turn so as to end on a third.
    struct Limb {
        enum class Fold { Back, Forward };

        std::size_t upper;
        std::size_t lower;
        std::size_t target;
        Fold fold;
        double lowerLength;
    };

    std::vector<std::optional<std::size_t>> parents;  ///< For each part, the one it hangs from.
    std::vector<Limb> limbs;

    /// Turns poses relative to each part's joint into poses relative to the clip. `reaching` says for
    /// each part how far a limb that starts with it follows its target, from 0 to 1.
    void solve(std::span<Pose> poses, std::span<const double> reaching) const;
};

}  // namespace torvane
