#pragma once

#include <cstdint>
#include <functional>

#include "platform/common/platform_options.h"

namespace torvane {

/// The game, or the driver that tests it.
enum class Program { Game, Driver };

struct LaunchOptions {
    PlatformOptions platform;
    std::uint64_t seed = 1;
    bool window = false;  ///< The driver's only.
};

/// The main() of both programs: reads the command line and the settings, then calls `run`. Whatever goes
/// wrong ends in one message and a status other than 0.
int launch(Program program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run);

}  // namespace torvane
