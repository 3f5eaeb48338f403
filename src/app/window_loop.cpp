/*
 * Drives the game in real time: sleeps until a tick is due, pumps the window's events, runs the
 * due ticks and draws once.
 */
#include "app/window_loop.h"

#include <thread>

namespace torvane {

int WindowLoop::runFrame(int mostTicks) {
    std::this_thread::sleep_until(pacer_.nextTick());
    window_.pumpEvents();

    TouchScreen& input = window_.touchScreen();
    const int ticks =
        std::min(mostTicks, pacer_.takeDueTicks(std::chrono::steady_clock::now(), input.foreground()));
    for (int tick = 0; tick < ticks; ++tick) {
        // Input is handed over before each tick, since Game::handle may not run during one.
        for (const InputEvent& event : input.takeForTick()) game_.handle(event);
        game_.tick();
    }

    window_.show([this](Surface target, const Matrix& toPixels) {
        renderer_.draw(game_.drawList(), toPixels, target);
    });
    return ticks;
}

}  // namespace torvane
