#pragma once

#include <string_view>

namespace torvane {

/// Messages for whoever runs the game from a terminal. Unlike the other services it may be used from any
/// thread.
class Log {
public:
    virtual ~Log() = default;

    virtual void info(std::string_view message) = 0;
    /// Something is wrong, and the game goes on.
    virtual void error(std::string_view message) = 0;
};

}  // namespace torvane
