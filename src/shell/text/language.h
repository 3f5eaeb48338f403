#pragma once

#include <optional>
#include <string_view>

namespace torvane {

/// In the order of the text table's columns.
enum class Language {
    English = 1,
    German,
    Russian,
    Turkish,
    Spanish,
    Italian,
    Portuguese,
    Chinese,
    Korean,
    French
};

inline constexpr int languageCount = 10;

/// What the language calls itself.
std::string_view langueWhat(Language language);

/// Which of a text box's two fields suits the language: 1 or 2.
int textStyleOf(Language language);

/// For a device's language code in lower case, such as "pt-br".
std::optional<Language> languageOfDevice(std::string_view code);

}  // namespace torvane
