#pragma once

#include "app/game.h"
#include "platform/desktop/tick_pacer.h"
#include "platform/desktop/window.h"
#include "render/renderer.h"

namespace torvane {

/// Plays a game in a window, in real time.
class WindowLoop {
public:
    WindowLoop(Game& game, Window& window) : game_(game), window_(window) {}

    bool over() const { return window_.closed() || game_.wantsToExit(); }

    /// Waits until a tick is due, runs it on the player's input and shows the result. Returns how many ticks
    /// it ran: more than one when drawing has fallen behind, though never more than `mostTicks`.
    int runFrame(int mostTicks = std::numeric_limits<int>::max());

private:
    Game& game_;
    Window& window_;
    Renderer renderer_;
    TickPacer pacer_{std::chrono::steady_clock::now()};
};

}  // namespace torvane
