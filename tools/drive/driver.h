#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/game.h"
#include "platform/headless/headless_platform.h"

namespace torvane {

class Renderer;
class WindowLoop;

/// Works a headless game by lines of text (docs/driver.md), or by the operations that those lines come down
/// to. The operations throw a std::runtime_error where a line would answer "error".
class Driver {
public:
    Driver(Game& game, HeadlessPlatform& platform);
    ~Driver();

    /// Answers "ok", "ok <JSON>" or "error <message>", without a line feed.
    std::string run(std::string_view line);

    /// From now on ticks pass in real time, in that loop's window.
    void showIn(WindowLoop& loop) { loop_ = &loop; }
    /// Whether the app has ended, after which no tick runs.
    bool over() const;

    void step(int ticks = 1);

    void down(int finger, Point position);
    void move(int finger, Point position);
    void up(int finger);
    /// Finger 0 goes down for two ticks, and one more tick follows its release.
    void tap(Point position);

    /// The clip at a dotted path; "." is the root.
    Clip& clip(std::string_view path) const;
    /// The stage as it is now, at the device's size. Good until the next call.
    const Image& draw();

    Game& game() const { return game_; }
    HeadlessPlatform& platform() const { return platform_; }

private:
    Game& game_;
    HeadlessPlatform& platform_;
    WindowLoop* loop_ = nullptr;
    std::map<int, Point> fingers_;        ///< Where each was last.
    std::unique_ptr<Renderer> renderer_;  ///< Made for the first picture.
    Image picture_;
};

}  // namespace torvane
