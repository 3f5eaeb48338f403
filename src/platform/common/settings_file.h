#pragma once

#include <filesystem>

#include "platform/settings.h"

namespace torvane {

/// Reads the format of docs/settings.md. Throws a std::runtime_error that names the file and the key, and
/// never quotes a value.
Settings readSettings(const std::filesystem::path& file);

/// The file that was asked for, or else `settings.json` in the data folder, or else the defaults.
Settings findSettings(const std::filesystem::path& askedFor, const std::filesystem::path& dataFolder);

}  // namespace torvane
