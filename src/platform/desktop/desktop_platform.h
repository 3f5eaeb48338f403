/*
 * Owns the desktop's services and hands them out through the Platform interface. The accessors
 * return references to members, so what they give lives only as long as this object. Members are
 * built from the top down and destroyed from the bottom up, and later ones hold on to earlier
 * ones, so their order matters.
 */
#pragma once

#include "platform/common/console_log.h"
#include "platform/common/data_folder.h"
#include "platform/common/file_storage.h"
#include "platform/common/outside_services.h"
#include "platform/common/platform_options.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_mixer.h"
#include "platform/desktop/system_clock.h"
#include "platform/desktop/window.h"
#include "platform/platform.h"

namespace torvane {

/// The platform that people play on.
class DesktopPlatform final : public Platform {
public:
    /// Throws when there is no display, or `options.dataFolder` cannot be had.
    explicit DesktopPlatform(const PlatformOptions& options);

    const Settings& settings() const override { return outside_.settings; }
    Device& device() override { return device_; }
    Clock& clock() override { return clock_; }
    Log& log() override { return log_; }
    Mixer& mixer() override { return mixer_; }
    Storage& storage() override { return storage_; }
    Http& http() override { return outside_.web; }
    ImageDecoder& imageDecoder() override { return outside_.imageDecoder; }
    Social& social() override { return outside_.social; }
    Adverts& adverts() override { return outside_.adverts; }
    // Shares one journal with analytics().
    Notifications& notifications() override { return outside_.journal; }
    Analytics& analytics() override { return outside_.journal; }
    void poll() override { outside_.poll(); }

    Window& window() { return window_; }

private:
    // First, because the members that log are given a reference to it and must be gone before it
    // is.
    ConsoleLog log_;
    SystemClock clock_;
    // Before storage_ and outside_, which are both built from it.
    DataFolder folder_;
    FileStorage storage_;
    OutsideServices outside_;
    // Before device_, whose constructor arguments ask it for the start size.
    Window window_;
    DesktopDevice device_;
    DesktopMixer mixer_;
};

}  // namespace torvane
