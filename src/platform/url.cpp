/*
 * Encodes, checks and shortens addresses by looking at their characters alone. addressForLog()
 * cuts an address into scheme, host and path, and asks hasSoundHost() whether the host can be told
 * from a user part before it shows one. percentEncode() and isWebLink() work on their own.
 */
#include "platform/url.h"

#include <algorithm>

namespace torvane {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

bool isSpaceOrControl(unsigned char c) {
    return c <= ' ' || c == 0x7f;
}

}  // namespace

bool hasSoundHost(std::string_view afterScheme) {
    const std::size_t end = afterScheme.find_first_of("/?#");
    std::string_view host = afterScheme.substr(0, end);
    if (const std::size_t user = host.rfind('@'); user != std::string_view::npos)
        host.remove_prefix(user + 1);
    if (end != std::string_view::npos && afterScheme.find('@', end) != std::string_view::npos) return false;
    // The colons inside a bare "[::1]" are not a port mark; in "[::1]:80" the last colon is.
    if (const std::size_t colon = host.rfind(':'); colon != std::string_view::npos && !host.ends_with(']')) {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || !std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
    }
    return true;
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative, and so would be the indices into `digits`.
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

std::string addressForLog(std::string_view address) {
    constexpr std::size_t longestPart = 64;
    const auto bounded = [](std::string_view part) {
        return std::string(part.substr(0, longestPart)) + (part.size() > longestPart ? "..." : "");
    };
    std::string shown;
    if (const std::size_t scheme = address.find("://"); scheme != std::string_view::npos) {
        shown = bounded(address.substr(0, scheme)) + "://";
        address.remove_prefix(scheme + 3);
        // A password may hold a "/", "?" or "#" that nobody encoded, and then where the host ends is
        // anybody's guess: nothing of such an address is shown.
        if (!hasSoundHost(address)) return shown + "...";
        std::string_view host = address.substr(0, address.find_first_of("/?#"));
        // What is left is empty or starts with "/", "?" or "#".
        address.remove_prefix(host.size());
        if (const std::size_t user = host.rfind('@'); user != std::string_view::npos)
            host.remove_prefix(user + 1);
        shown += bounded(host);
    }
    const std::string_view path = address.substr(0, address.find_first_of("?#"));
    // "/a/b/c.png" has its last slash at 4 and is shown as "/.../c.png"; "/c.png" has it at 0 and
    // stays whole.
    const std::size_t last = path.rfind('/');
    if (last == std::string_view::npos) return shown;
    return shown + (last == 0 ? "/" : "/.../") + bounded(path.substr(last + 1));
}

// The schemes are matched in lower case only, and a scheme with nothing after it is refused.
bool isWebLink(std::string_view link) {
    return (link.starts_with("http://") || link.starts_with("https://")) && !link.ends_with("://") &&
           std::ranges::none_of(link, isSpaceOrControl);
}

}  // namespace torvane
