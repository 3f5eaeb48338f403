/*
 * Opens the SDL window, turns its events into calls on the touch screen, and shows painted
 * pictures. Both directions go through the same letterbox: a picture is painted at the size of the
 * box and centred in the window, and a pointer position is mapped back through the box to stage
 * units. The box keeps the shape of the start size, which never changes, and is worked out afresh
 * each time, so a resize needs no handling of its own.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "stage/numbers.h"

namespace torvane {
namespace {

constexpr TouchScreen::Source mouse{TouchScreen::Source::Kind::Mouse};

/// The largest box of the given shape that fits in `frame`, centred.
SDL_Rect letterbox(PixelSize shape, PixelSize frame) {
    // The tighter side decides. A shape of 800 x 480 in a frame of 1000 x 480 gives min(1.25, 1) =
    // 1, so the box is 800 wide with a bar of 100 on either side.
    const double scale = std::min(1.0 * frame.width / shape.width, 1.0 * frame.height / shape.height);
    // At least one pixel each way, because toStage() divides by the size of the box.
    const int width = std::max(1, roundHalfUp(shape.width * scale));
    const int height = std::max(1, roundHalfUp(shape.height * scale));
    return {(frame.width - width) / 2, (frame.height - height) / 2, width, height};
}

/// An opaque picture as SDL sees it, without a copy.
std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> borrow(Surface picture) {
    // The stride is counted in pixels and SDL wants bytes, hence the 4. The result points into the
    // picture's own pixels, so these must outlive it.
    return {SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels, picture.width, picture.height, 32,
                                               picture.stride * 4, SDL_PIXELFORMAT_XRGB8888),
            SDL_FreeSurface};
}

PixelSize comfortableSize() {
    constexpr PixelSize design;
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return design;
    // In tenths of the design size, so that the shape is exact; four fifths of the display at most.
    const int tenths =
        std::clamp(std::min(display.w * 8 / design.width, display.h * 8 / design.height), 5, 24);
    // For a design of 800 x 480 on a display of 1920 x 1080, the smaller of 19 and 18 is taken,
    // which gives 1440 x 864. The lower limit of 5 wins on a tiny display, even if the window then
    // takes more than four fifths.
    return {design.width * tenths / 10, design.height * tenths / 10};
}

SDL_Window* openWindow(PixelSize size) {
    SDL_Window* window =
        SDL_CreateWindow("Torvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    // The minimum is never above the size asked for, so a small window is not forced to grow.
    SDL_SetWindowMinimumSize(window, std::min(size.width, 320), std::min(size.height, 192));
    // Letters are read from key presses, so SDL's text input, which may bring up an input method,
    // is not needed.
    SDL_StopTextInput();
    return window;
}

}  // namespace

// Hints that steer the start of the video system must be set before it is initialised. As video_
// is declared before window_, SDL's video is up before the window opens and shuts down only after
// the window is destroyed.
Window::Video::Video() {
    // Left to choose, SDL would settle for a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // SDL would otherwise catch the interrupt and terminate signals itself and turn them into
    // SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this a finger would also arrive as a mouse, and one touch would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display to show the game on (") + SDL_GetError() +
                                 ")");
    }
    // X takes finished pixels directly; by way of OpenGL is slower, most of all where that is emulated.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11"))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(std::optional<PixelSize> size)
    : window_(nullptr, SDL_DestroyWindow),
      startSize_(size ? *size : comfortableSize()),
      touchScreen_(visibleArea(startSize_)) {
    // If this throws, the members already built are destroyed, so the video system is shut down
    // again.
    window_.reset(openWindow(startSize_));
}

Window::~Window() = default;

void Window::setIcon(Surface icon) {
    // SDL keeps its own copy of the icon, so the borrowed surface may go at the end of the
    // statement.
    SDL_SetWindowIcon(window_.get(), borrow(icon).get());
}

void Window::show(const Painter& paint) {
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
    // Asked for on every call, since a resize makes the earlier surface invalid.
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) return;

    SDL_Rect box = letterbox(startSize_, {screen->w, screen->h});
    // The canvas is kept between pictures and not cleared, so whatever a painter leaves out would
    // show the picture before.
    if (canvas_.width != box.w || canvas_.height != box.h) canvas_ = blankImage(box.w, box.h);
    paint(Surface::of(canvas_), stageToPixels(visibleArea(startSize_), {box.w, box.h}));

    if (box.w != screen->w || box.h != screen->h)
        SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    SDL_BlitSurface(borrow(Surface::of(canvas_)).get(), nullptr, screen, &box);
    SDL_UpdateWindowSurface(window_.get());
}

void Window::pumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handleWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION:
            // While the left button is up this does nothing, because drag() ignores a source that
            // is not down.
            touchScreen_.drag(mouse, toStage({1.0 * event.motion.x, 1.0 * event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event); break;
    }
}

void Window::handleWindowEvent(int what) {
    switch (what) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: touchScreen_.setForeground(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: touchScreen_.setForeground(true); break;
    }
}

void Window::handleButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& button = event.button;
    const bool pressed = button.state == SDL_PRESSED;
    // A click may come before the focus event. Setting the foreground first queues Foreground
    // ahead of the touch.
    if (pressed) touchScreen_.setForeground(true);
    if (button.button == SDL_BUTTON_RIGHT)
        touchScreen_.holdTrigger(TouchScreen::TriggerControl::Button, pressed);
    if (button.button != SDL_BUTTON_LEFT) return;
    if (pressed) {
        touchScreen_.press(mouse, toStage({1.0 * button.x, 1.0 * button.y}));
    } else {
        touchScreen_.lift(mouse);
    }
}

void Window::handleKey(const SDL_Event& event) {
    // A held key repeats; without this check it would type its letter again and again.
    if (event.key.repeat) return;
    const SDL_Keycode key = event.key.keysym.sym;
    const bool pressed = event.key.state == SDL_PRESSED;
    // Stands before the check for a press, because the trigger must hear of the release as well.
    if (key == SDLK_SPACE) touchScreen_.holdTrigger(TouchScreen::TriggerControl::Key, pressed);
    if (!pressed) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) touchScreen_.pressKey(DeviceKey::Back);
    if (key == SDLK_F1) touchScreen_.pressKey(DeviceKey::Menu);
    if (key == SDLK_AC_SEARCH) touchScreen_.pressKey(DeviceKey::Search);
    if (key >= SDLK_a && key <= SDLK_z) touchScreen_.typeKey(static_cast<char>('A' + (key - SDLK_a)));
    if (key == SDLK_SPACE) touchScreen_.typeKey(' ');
}

void Window::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad reports fingers too, but it is already the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    const TouchScreen::Source source{TouchScreen::Source::Kind::Finger, finger.touchId, finger.fingerId};
    const PixelSize frame = size();
    // SDL gives finger positions as fractions of the window, so 0.5 in a window 800 wide becomes
    // 400, the same units as the mouse.
    const Point position = toStage({finger.x * frame.width, finger.y * frame.height});
    if (event.type == SDL_FINGERDOWN) touchScreen_.press(source, position);
    if (event.type == SDL_FINGERMOTION) touchScreen_.drag(source, position);
    if (event.type == SDL_FINGERUP) touchScreen_.lift(source);
}

// In window units, as mouse events are. On a high-density display these can differ from the pixels
// of the surface that show() draws on.
PixelSize Window::size() const {
    PixelSize frame;
    SDL_GetWindowSize(window_.get(), &frame.width, &frame.height);
    return frame;
}

// Undoes the letterbox: with a box 800 wide that starts at 100, a window x of 500 lies halfway
// across the visible area. A point on a black bar comes out beyond the area, where press() refuses
// it.
Point Window::toStage(Point inWindow) const {
    const SDL_Rect box = letterbox(startSize_, size());
    const Rect area = visibleArea(startSize_);
    return {area.left + (inWindow.x - box.x) * area.width() / box.w,
            area.top + (inWindow.y - box.y) * area.height() / box.h};
}

}  // namespace torvane
