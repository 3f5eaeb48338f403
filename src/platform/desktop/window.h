#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/desktop/touch_screen.h"
#include "platform/screen.h"
#include "render/surface.h"

struct SDL_Window;
union SDL_Event;

namespace torvane {

/// The game's window. It can be resized, and shows the stage in the shape it started with, between black
/// bars.
class Window {
public:
    /// Must write every pixel.
    using Painter = std::function<void(Surface target, const Matrix& stageToPixels)>;

    /// Without a size it takes most of the display. Throws when there is no display.
    explicit Window(std::optional<PixelSize> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    PixelSize startSize() const { return startSize_; }

    /// Takes in what the player has done since the last call.
    void pumpEvents();
    TouchScreen& touchScreen() { return touchScreen_; }
    bool closed() const { return closed_; }

    void setIcon(Surface icon);

    /// Does nothing while the window is minimised.
    void show(const Painter& paint);

private:
    struct Video {
        Video();
        ~Video();
    };

    void handle(const SDL_Event& event);
    void handleWindowEvent(int what);
    void handleButton(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    PixelSize size() const;
    Point toStage(Point inWindow) const;

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    PixelSize startSize_;
    TouchScreen touchScreen_;
    Image canvas_;
    bool closed_ = false;
};

}  // namespace torvane
