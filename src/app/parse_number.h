#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace torvane {

/// Nothing unless the whole text is one number that fits in a T.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || rest != end) return std::nullopt;
    return number;
}

}  // namespace torvane
