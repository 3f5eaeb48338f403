#pragma once

#include <optional>
#include <string>
#include <vector>

#include "stage/cue.h"
#include "stage/skeleton.h"
#include "stage/track.h"

namespace torvane {

enum class Channel { X, Y, Rotation, Skew, ScaleX, ScaleY, Alpha, Reach, Frame };

/// What happens to a clip's children from frame to frame.
struct Timeline {
    enum class Clock {
        None,     ///< No timeline was written: the frames, if any, are a switch between looks.
        Stopped,  ///< Waits to be played.
        Playing,
        Synced,  ///< Shows the frame of the nearest timeline above.
    };

    struct Motion {
        std::size_t part;
        Channel channel;
        Track track;
    };

    /// Chooses the frame of a descendant.
    struct Switch {
        std::string path;
        Track track;
    };

    Clock clock = Clock::None;
    int length = 1;
    std::vector<Pose> rest;  ///< One for each placement, relative to its joint.
    std::vector<Motion> motions;
    std::vector<Switch> switches;
    std::optional<Skeleton> skeleton;
    std::vector<Cue> cues;  ///< In frame order.

    bool movesChildren() const { return skeleton || !motions.empty(); }

    /// One for each placement, relative to the clip.
    std::vector<Pose> posesAt(int frame) const;
};

}  // namespace torvane
