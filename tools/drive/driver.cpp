/*
 * Drives a game from text commands or direct calls. A line goes through the command table and
 * comes back as one line starting with "ok" or "error". Time passes only in `step`, through the
 * window loop if there is one and otherwise by ticking the game itself.
 */
#include "drive/driver.h"

#include <algorithm>

#include "app/window_loop.h"
#include "drive/commands.h"

namespace torvane {

Driver::Driver(Game& game, HeadlessPlatform& platform) : game_(game), platform_(platform) {}

Driver::~Driver() = default;

std::string Driver::run(std::string_view line) {
    try {
        const Answer answer = runCommand(*this, Arguments(line));
        // Compact JSON has no line breaks, and bytes that are not valid UTF-8 are replaced where
        // `dump` would otherwise throw.
        return answer ? "ok " + answer->dump(-1, ' ', false, Json::error_handler_t::replace) : "ok";
    } catch (const std::exception& error) {
        std::string message = error.what();
        // Keeps the answer to a single line.
        std::ranges::replace(message, '\n', ' ');
        return "error " + message;
    }
}

bool Driver::over() const {
    return loop_ ? loop_->over() : game_.wantsToExit();
}

void Driver::step(int ticks) {
    while (ticks > 0 && !over()) {
        if (loop_) {
            // A frame can use up several ticks, so the loop subtracts what it reports.
            ticks -= loop_->runFrame(ticks);
        } else {
            game_.tick();
            --ticks;
        }
    }
}

void Driver::down(int finger, Point position) {
    fingers_[finger] = position;
    game_.handle(TouchEvent{TouchEvent::Phase::Begin, finger, position});
}

void Driver::move(int finger, Point position) {
    fingers_[finger] = position;
    game_.handle(TouchEvent{TouchEvent::Phase::Move, finger, position});
}

void Driver::up(int finger) {
    // Lifting gives no position, so the finger's last one is sent.
    game_.handle(TouchEvent{TouchEvent::Phase::End, finger, fingers_[finger]});
}

void Driver::tap(Point position) {
    down(0, position);
    // The finger stays down for two ticks, so the game runs with the touch held before it ends.
    step(2);
    up(0);
    step();
}

Clip& Driver::clip(std::string_view path) const {
    Clip& root = game_.stage().root();
    Clip* found = path == "." ? &root : root.find(path);
    if (!found) throw std::runtime_error("there is no clip at " + std::string(path));
    return *found;
}

const Image& Driver::draw() {
    const PixelSize size = platform_.device().pixelSize();
    // The renderer and its picture are made on the first draw and reused. The returned reference
    // shows the newest picture, as the next draw overwrites it.
    if (!renderer_) {
        renderer_ = std::make_unique<Renderer>();
        picture_ = blankImage(size.width, size.height);
    }
    renderer_->draw(game_.drawList(), stageToPixels(visibleArea(size), size), Surface::of(picture_));
    return picture_;
}

}  // namespace torvane
