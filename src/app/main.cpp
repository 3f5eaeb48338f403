/*
 * Runs the game in a desktop window: builds the platform, reads the art, sets the icon and runs
 * frames until the loop is over. Platform and art are declared before the game, so they are
 * destroyed after it.
 */
#include "app/game_art.h"
#include "app/launch.h"
#include "app/window_loop.h"
#include "platform/desktop/desktop_platform.h"

namespace torvane {
namespace {

// Draws the art's windowIcon symbol on a throwaway stage, with no symbol classes bound.
Image drawIcon(ArtLibrary& art) {
    const SymbolClasses none;
    const Stage stage(art, none, std::make_shared<Clip>(), "windowIcon", 0);
    Image icon = blankImage(128, 128);
    Renderer({.threads = 1, .cacheBytes = 0}).draw(stage.drawList(), {}, Surface::of(icon));
    return icon;
}

void play(const LaunchOptions& options) {
    DesktopPlatform platform(options.platform);
    GameArt art;
    Image icon = drawIcon(art.library);
    platform.window().setIcon(Surface::of(icon));
    Game game(platform, art.library, options.seed);

    WindowLoop loop(game, platform.window());
    while (!loop.over()) loop.runFrame();
    // Sent after the last frame, while the platform and the window still exist.
    game.handle(AppEvent::Exit);
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
    return torvane::launch(torvane::Program::Game, argc, argv, torvane::play);
}
