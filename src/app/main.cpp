#include "app/game_art.h"
#include "app/launch.h"
#include "app/window_loop.h"
#include "platform/desktop/desktop_platform.h"

namespace torvane {
namespace {

void play(const LaunchOptions& options) {
    DesktopPlatform platform(options.platform);
    GameArt art;
    Game game(platform, art.library, options.seed);

    WindowLoop loop(game, platform.window());
    while (!loop.over()) loop.runFrame();
    game.handle(AppEvent::Exit);
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
    return torvane::launch(torvane::Program::Game, argc, argv, torvane::play);
}
