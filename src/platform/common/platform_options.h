#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/screen.h"
#include "platform/settings.h"

namespace torvane {

/// What is left empty here, each platform chooses for itself.
struct PlatformOptions {
    std::optional<PixelSize> size;
    std::string locale;
    std::filesystem::path dataFolder;
    Settings settings;
};

}  // namespace torvane
