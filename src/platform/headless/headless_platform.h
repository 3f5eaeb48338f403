#pragma once

#include <memory>

#include "platform/common/data_folder.h"
#include "platform/common/files.h"
#include "platform/common/outside_services.h"
#include "platform/common/platform_options.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/recording_log.h"
#include "platform/headless/recording_mixer.h"
#include "platform/headless/watched_http.h"
#include "platform/platform.h"
#include "platform/storage.h"

namespace torvane {

/// The platform of the driver and the tests: no window, no sound device and no real clock. By default it is
/// an English device of 800 x 480 that keeps its record in memory and leaves nothing behind.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(const PlatformOptions& options = {});

    const Settings& settings() const override { return outside_.settings; }
    HeadlessDevice& device() override { return device_; }
    ManualClock& clock() override { return clock_; }
    RecordingLog& log() override { return log_; }
    RecordingMixer& mixer() override { return mixer_; }
    Storage& storage() override { return *storage_; }
    WatchedHttp& http() override { return http_; }
    ImageDecoder& imageDecoder() override { return outside_.imageDecoder; }
    Social& social() override { return outside_.social; }
    Adverts& adverts() override { return outside_.adverts; }
    Notifications& notifications() override { return outside_.journal; }
    Analytics& analytics() override { return outside_.journal; }

    /// Also moves the clock on by a tick.
    void poll() override;

    /// What analytics, notifications, adverts and the social network were told.
    const Journal& journal() const { return outside_.journal; }
    const std::filesystem::path& dataFolder() const { return folder_.path(); }

private:
    RecordingLog log_;
    ManualClock clock_;
    HeadlessDevice device_;
    RecordingMixer mixer_;
    std::unique_ptr<TemporaryFolder> temporary_;  ///< When no data folder was given.
    DataFolder folder_;
    std::unique_ptr<Storage> storage_;
    OutsideServices outside_;
    WatchedHttp http_;
};

}  // namespace torvane
