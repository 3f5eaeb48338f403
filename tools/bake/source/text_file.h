#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace torvane::bake {

struct TextLine {
    std::string place;  ///< "file:line"
    std::string text;
};

/// Throws if the file cannot be read.
std::vector<TextLine> readLines(const std::filesystem::path& file);
std::string readFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that an interrupted bake leaves no half-written one.
void writeFile(const std::filesystem::path& file, const std::string& content);

}  // namespace torvane::bake
