#pragma once

#include <string>
#include <vector>

namespace torvane {

/// An instruction written on a frame of a timeline, such as `cue 12: sound 242`.
struct Cue {
    int frame = 1;
    std::string verb;
    std::vector<std::string> arguments;
    std::string source;  ///< File and line, for messages.

    /// The argument as a number; an ArtError when it is missing or is none.
    double number(std::size_t index) const;
};

}  // namespace torvane
