#pragma once

#include <cstdint>

namespace torvane {

class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, which also runs while the game is closed, and which its owner may set back.
    virtual std::int64_t unixSeconds() const = 0;
    virtual std::int64_t millisecondsSinceLaunch() const = 0;
};

}  // namespace torvane
