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

std::string percentEncode(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (isUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

bool isWebLink(std::string_view link) {
    return (link.starts_with("http://") || link.starts_with("https://")) && !link.ends_with("://") &&
           std::ranges::none_of(link, isSpaceOrControl);
}

}  // namespace torvane
