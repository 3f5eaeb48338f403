#include "platform/headless/headless_platform.h"

#include "platform/common/file_storage.h"
#include "platform/headless/memory_storage.h"

namespace torvane {
namespace {

std::unique_ptr<Storage> makeStorage(DataFolder* folder, Log& log) {
    if (!folder) return std::make_unique<MemoryStorage>();
    return std::make_unique<FileStorage>(*folder, log);
}

}  // namespace

HeadlessPlatform::HeadlessPlatform(const PlatformOptions& options)
    : clock_(systemUnixSeconds()),
      device_(options.size.value_or(PixelSize{}),
              options.locale.empty() ? "en" : languageCode(options.locale)),
      temporary_(options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      folder_(temporary_ ? temporary_->path() : options.dataFolder, log_),
      storage_(makeStorage(temporary_ ? nullptr : &folder_, log_)),
      outside_(options.settings, folder_.path(), clock_, log_),
      http_(outside_.web, outside_.replies) {}

void HeadlessPlatform::poll() {
    // Ticks take next to no time here, so the game's time-outs would pass before a real server could answer.
    outside_.network.waitForReply(std::chrono::milliseconds(3));
    clock_.tick();
    outside_.poll();
}

}  // namespace torvane
