#pragma once

#include <string>
#include <string_view>

// All text in the game is UTF-8. These put up with text that is not, such as a name from the network.

namespace torvane {

/// The same in every language: a Turkish i becomes I.
std::string toUpper(std::string_view text);

/// In 16-bit units, which is how the layout rules count characters.
int textLength(std::string_view text);
/// The first `length` characters.
std::string textPrefix(std::string_view text, int length);

/// `text` without what would break its line or turn its direction: control characters, line and paragraph
/// separators, and the marks, embeddings, overrides and isolates of direction. For names that others chose.
std::string withoutControls(std::string_view text);

/// `text` with the first `marker` in it replaced.
std::string replaceFirst(std::string text, std::string_view marker, std::string_view replacement);

}  // namespace torvane
