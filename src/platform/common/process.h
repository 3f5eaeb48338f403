#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace torvane {

/// From here on SIGINT, SIGTERM and SIGHUP only make exitSignalled() true, and a closed pipe or a full
/// quota is an error of the write instead of the end of the process.
void catchExitSignals();
bool exitSignalled();

std::size_t residentBytes();
std::int64_t systemUnixSeconds();

/// A locale as Device::language() gives it: "pt_BR.UTF-8" is "pt-br".
std::string languageCode(std::string_view locale);

}  // namespace torvane
