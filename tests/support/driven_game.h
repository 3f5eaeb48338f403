#pragma once

#include <functional>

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

    GameRoot& root() const { return game.root(); }
    /// Ticks until the condition holds; throws when it still does not after `limit` ticks.
    void stepUntil(const std::function<bool()>& condition, int limit = 600);
    /// Skips the boot and waits for the title to stand.
    void openTitle();
    /// Goes to the hub with the record as it is now, and waits for `screen` to slide in.
    void openInHub(MenuScreen screen);
    /// Taps the middle of a clip, and waits for whatever that opens to slide in.
    void tap(const std::string& path);
    /// Whether a child of the open screen is visible, and on the screen.
    bool showsOnScreen(const std::string& path) const;
    /// Taps a button of the open screen, if it shows, and waits for whatever that opens to slide in.
    void pressOnScreen(const std::string& button);
    /// In a cutscene: hits Allen as soon as the final shot may be taken, and skips any other once it may.
    void getThroughCutscene();

    HeadlessPlatform platform;
    Game game;
    Driver driver;
};

}  // namespace torvane
