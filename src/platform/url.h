#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// Makes any text safe as one part of an address: all but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);

/// Whether a link is a plain http or https address, and so safe to open whoever wrote it.
bool isWebLink(std::string_view link);

}  // namespace torvane
