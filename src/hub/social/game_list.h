#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/numbered_array.h"
#include "shell/text/language.h"

namespace torvane {

inline constexpr int promotedGameCount = 3;

struct PromotedGame {
    std::string title;
    std::string link;
    std::string description;
    std::string rating;  ///< From 0 to 5, as the server wrote it.
    std::string caption;

    /// The rating from 0 to 1, if it is a number.
    std::optional<double> ratingShare() const;
};

/// The maker's other games, from two downloaded files. A missing line reads as empty, and a long one is cut.
struct GameList : NumberedArray<PromotedGame, promotedGameCount> {
    /// For each game: its title, its link, and a description in each language.
    void readList(std::string_view file, Language language);
    /// For each game: its rating and a caption.
    void readRatings(std::string_view file);
};

}  // namespace torvane
