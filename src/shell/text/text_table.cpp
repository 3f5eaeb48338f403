/*
 * Splits the text file into rows and cells once, then finds texts purely by position. A row added
 * to or removed from the file shifts the sections after it, and titleRows must follow. The views
 * that find() returns point into the table's own cells and last no longer than they do.
 */
#include "shell/text/text_table.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace torvane {
namespace {

/// Text n of a section stands n rows below the section's title.
constexpr std::array<std::size_t, 6> titleRows{1, 307, 661, 700, 746, 866};
constexpr std::size_t cellsBeforeLanguages = 3;

// Empty cells are kept, since columns are counted: "a;;b" gives three.
std::vector<std::string> cellsOf(std::string_view row) {
    std::vector<std::string> cells(1);
    for (const char letter : row) {
        if (letter == ';') {
            cells.emplace_back();
        } else {
            cells.back() += letter;
        }
    }
    return cells;
}

}  // namespace

// Blank rows are kept too, and "\r\n" ends one row, not two.
TextTable::TextTable(std::string_view contents) {
    while (!contents.empty()) {
        const std::size_t end = std::min(contents.find_first_of("\r\n"), contents.size());
        loadedData_.push_back(cellsOf(contents.substr(0, end)));
        contents.remove_prefix(end);
        if (!contents.empty()) contents.remove_prefix(contents.starts_with("\r\n") ? 2 : 1);
    }
}

TextTable TextTable::load(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    // An empty file also ends up here, because copying no characters sets the stream's fail bit.
    if (!contents) throw std::runtime_error(file.string() + ": cannot read the text table");
    return TextTable(contents.str());
}

std::optional<std::string_view> TextTable::find(Section section, int number, Language language) const {
    const std::size_t index = static_cast<std::size_t>(section) - 1;
    if (index >= titleRows.size() || number < 1) return std::nullopt;
    // Text 5 of the second section is row 307 + 5 = 312. The next title ends a section, so the
    // first one stops at text 305.
    const std::size_t row = titleRows[index] + number;
    const std::size_t end = index + 1 < titleRows.size() ? titleRows[index + 1] : loadedData_.size();
    if (row >= std::min(end, loadedData_.size())) return std::nullopt;

    const std::vector<std::string>& cells = loadedData_[row];
    for (const Language candidate : {language, Language::English}) {
        const std::size_t cell = cellsBeforeLanguages + static_cast<std::size_t>(candidate);
        if (cell < cells.size() && !cells[cell].empty()) return cells[cell];
    }
    return std::nullopt;
}

}  // namespace torvane
