/*
 * Keeps one row of facts per language, found by the enum's number less one, so the rows must
 * follow the enum's order.
 */
#include "shell/text/language.h"

#include <array>

namespace torvane {
namespace {

struct LanguageRow {
    std::string_view name;
    std::string_view deviceCode;
    int textStyle;
};

constexpr std::array<LanguageRow, languageCount> languages{{
    {"English", "en", 1},
    {"Deutsch", "de", 1},
    {"Pусский", "ru", 2},
    {"Türkçe", "tr", 2},
    {"Español", "es", 1},
    {"Italiano", "it", 1},
    {"Português", "pt", 1},
    {"中文", "zh-cn", 2},
    {"한국어", "ko", 2},
    {"Français", "fr", 1},
}};

const LanguageRow& rowOf(Language language) {
    return languages.at(static_cast<std::size_t>(language) - 1);
}

}  // namespace

std::string_view langueWhat(Language language) {
    return rowOf(language).name;
}

int textStyleOf(Language language) {
    return rowOf(language).textStyle;
}

// A code matches anywhere in the text: "pt-br" finds Portuguese, but "zh-tw" finds nothing, as
// Chinese needs "zh-cn". Of several matches, the highest number wins.
std::optional<Language> languageOfDevice(std::string_view code) {
    for (int number = languageCount; number >= 1; --number) {
        if (code.find(rowOf(Language{number}).deviceCode) != code.npos) return Language{number};
    }
    return std::nullopt;
}

}  // namespace torvane
