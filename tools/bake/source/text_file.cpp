/*
 * Reads and writes whole files, and cuts text into lines that carry their place for later
 * messages.
 */
#include "source/text_file.h"

#include <fstream>
#include <sstream>

#include "source/words.h"

namespace torvane::bake {

std::vector<TextLine> readLines(const std::filesystem::path& file) {
    std::vector<TextLine> lines;
    for (auto& text : split(readFile(file), '\n')) {
        if (text.ends_with('\r')) text.pop_back();
        // The size before the push is the index, so the first line gets number 1.
        lines.push_back({file.string() + ":" + std::to_string(lines.size() + 1), text});
    }
    return lines;
}

std::string readFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file.string(), "cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

void writeFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    // The draft lies in the target's own folder, so the rename stays within one file system.
    const std::filesystem::path draft = file.string() + ".part";
    std::ofstream stream(draft, std::ios::binary);
    stream << content;
    // Closing writes out what is still buffered, so the check below also catches a disk that fills
    // up at the very end. The target is untouched until then.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    std::filesystem::rename(draft, file);
}

}  // namespace torvane::bake
