#pragma once

#include <cstdint>

#include "stage/geometry.h"

namespace torvane {

/// Where a timeline wants one of its children on one frame.
struct Pose {
    enum Property : std::uint8_t {
        X = 1,
        Y = 2,
        ScaleX = 4,
        ScaleY = 8,
        Rotation = 16,
        Skew = 32,
        Alpha = 64
    };
    static constexpr std::uint8_t wholeTransform = X | Y | ScaleX | ScaleY | Rotation | Skew;

    Transform transform;
    double alpha = 1;
    std::uint8_t driven = 0;  ///< The properties that the timeline has a say in.
};

}  // namespace torvane
