/*
 * Builds the desktop services in the order the header declares them. The device gets its size from
 * the window's startSize(), not straight from the options.
 */
#include "platform/desktop/desktop_platform.h"

#include "platform/common/files.h"

namespace torvane {

DesktopPlatform::DesktopPlatform(const PlatformOptions& options)
    : folder_(options.dataFolder, log_),
      storage_(folder_, log_),
      outside_(options.settings, folder_.path(), clock_, log_),
      window_(options.size),
      device_(window_.startSize(), options.locale, log_),
      mixer_({.folder = assetFolder() / "sound"}, log_) {}

}  // namespace torvane
