/*
 * Does the desktop's share of the device calls through SDL, and settles the language once, at
 * construction.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include "platform/url.h"

namespace torvane {
namespace {

std::string usersLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty is passed over: with an empty `LANGUAGE` and
        // `LANG=de_DE`, the result is `de_DE`.
        const char* value = SDL_getenv(variable);
        if (value && *value) return value;
    }
    return "en";
}

}  // namespace

DesktopDevice::DesktopDevice(PixelSize size, const std::string& locale, Log& log)
    : size_(size), language_(languageCode(locale.empty() ? usersLocale() : locale)), log_(log) {}

void DesktopDevice::keepAwake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::openLink(const std::string& link) {
    if (link.empty()) return;
    if (SDL_OpenURL(link.c_str()) != 0)
        log_.error("cannot open " + addressForLog(link) + ": " + SDL_GetError());
}

}  // namespace torvane
