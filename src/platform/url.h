#pragma once

#include <string>
#include <string_view>

namespace torvane {

/// Makes any text safe as one part of an address: all but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);

/// An address as a log may show it: without the user and password that it may carry, and without what
/// could name a person (the query, and all of the path but its last part), in a bounded length.
std::string addressForLog(std::string_view address);

/// Whether the part of an address after "://" starts with a host that only it can mean: a user part may
/// come before it, but no "@" comes after it, and a port is a number.
bool hasSoundHost(std::string_view afterScheme);

/// Whether a link is a plain http or https address, and so safe to open whoever wrote it.
bool isWebLink(std::string_view link);

}  // namespace torvane
