#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "effects/generators.h"
#include "source/sources.h"

namespace torvane::bake {

/// A dialogue line in use.
struct Line {
    Words row;  ///< its row of the line table
    int number = 0;
    std::string speaker;
    int window = 0;  ///< frames until the story moves on
    std::string channel;
    std::string text;  ///< English

    int effectId() const { return 500 + 2 * number; }
};

/// Joins the line table with the dialogue section of the text table.
std::vector<Line> readDialogue(const std::filesystem::path& lineTable,
                               const std::filesystem::path& textTable);

/// The text with the cast's `pronounce` spellings put in, and in plain ASCII, which is all the engines read.
std::string spokenText(const std::string& text, const Sources& sources);

/// Speaks the line, hurrying a little if its window needs it. Rendering fails if even that is too long.
Generator voiceLine(const Line& line, const Sources& sources);

}  // namespace torvane::bake
