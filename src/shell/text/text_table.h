#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/text/language.h"
#include "shell/text/text_ids.h"

namespace torvane {

/// Every text of the game in every language: rows of cells between semicolons, found by position.
class TextTable {
public:
    explicit TextTable(std::string_view contents);
    /// Throws, naming the file, when it cannot be read.
    static TextTable load(const std::filesystem::path& file);

    /// An empty cell falls back to English. Nothing when there is no such text at all.
    std::optional<std::string_view> find(Section section, int number, Language language) const;

    const std::vector<std::vector<std::string>>& rows() const { return loadedData_; }

private:
    std::vector<std::vector<std::string>> loadedData_;
};

}  // namespace torvane
