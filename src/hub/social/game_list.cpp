/*
 * Cuts downloaded text into lines and deals them out to the games in a fixed order. Position alone
 * ties a line to a field, so the readers must take each line, wanted or not, to stay in step with
 * the file.
 */
#include "hub/social/game_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace torvane {
namespace {

constexpr std::size_t longestLine = 1000;
constexpr double bestRating = 5;

std::string takeLine(std::string_view& file) {
    std::string_view line = file.substr(0, file.find('\n'));
    // The extra 1 drops the newline, and min covers a last line without one.
    file.remove_prefix(std::min(line.size() + 1, file.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    return std::string(line.substr(0, longestLine));
}

}  // namespace

std::optional<double> PromotedGame::ratingShare() const {
    double stars = 0;
    // Reads a leading number, so "4.5" gives 0.9. from_chars also accepts "inf" and "nan", which
    // isfinite turns away.
    const auto result = std::from_chars(rating.data(), rating.data() + rating.size(), stars);
    if (result.ec != std::errc{} || !std::isfinite(stars)) return std::nullopt;
    return std::clamp(stars / bestRating, 0.0, 1.0);
}

void GameList::readList(std::string_view file, Language language) {
    for (PromotedGame& game : *this) {
        game.title = takeLine(file);
        game.link = takeLine(file);
        for (int number = 1; number <= languageCount; ++number) {
            std::string description = takeLine(file);
            if (Language{number} == language) game.description = std::move(description);
        }
    }
}

void GameList::readRatings(std::string_view file) {
    for (PromotedGame& game : *this) {
        game.rating = takeLine(file);
        game.caption = takeLine(file);
    }
}

}  // namespace torvane
