/*
 * Runs the game as a program that reads commands from its input and writes one answer line for
 * each, with a window or without. Without one, game time passes only through commands.
 */
#include <iostream>

#include "app/game_art.h"
#include "app/launch.h"
#include "app/window_loop.h"
#include "drive/driver.h"
#include "platform/common/line_reader.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;

/// Answers commands until the input or the app ends. In a window the game runs on between them.
void serve(Driver& driver, WindowLoop* loop) {
    LineReader input;
    while (!driver.over() && !input.exhausted() && std::cout) {
        // In a window it must not wait, or the picture would stall; a frame runs only when no line
        // is ready.
        if (const auto line = input.next(loop ? 0ms : 200ms)) {
            std::cout << driver.run(*line) << std::endl;
        } else if (loop) {
            loop->runFrame();
        }
    }
}

void drive(const LaunchOptions& options) {
    HeadlessPlatform platform(options.platform);
    GameArt art;
    Game game(platform, art.library, options.seed);
    Driver driver(game, platform);

    if (options.window) {
        Window window(platform.device().pixelSize());
        WindowLoop loop(game, window);
        // The driver keeps a pointer to this loop, which ends with the block, so commands must be
        // served inside it.
        driver.showIn(loop);
        serve(driver, &loop);
    } else {
        serve(driver, nullptr);
    }
    game.handle(AppEvent::Exit);
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
    return torvane::launch(torvane::Program::Driver, argc, argv, torvane::drive);
}
