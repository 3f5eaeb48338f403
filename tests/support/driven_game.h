#pragma once

#include "drive/driver.h"

namespace torvane {

/// The game's own art, read once for the whole test program.
ArtLibrary& sharedArt();

/// A fresh headless game with its driver.
struct DrivenGame {
    explicit DrivenGame(const PlatformOptions& options = {}, std::uint64_t seed = 1)
        : platform(options), game(platform, sharedArt(), seed), driver(game, platform) {}

    /// Runs a command that must succeed, and gives the JSON of its answer as text ("" when there is none).
    std::string run(const std::string& line);
    double number(const std::string& path);
    std::string text(const std::string& path);

    HeadlessPlatform platform;
    Game game;
    Driver driver;
};

}  // namespace torvane
