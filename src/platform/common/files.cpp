#include "platform/common/files.h"

#include <fcntl.h>

#include <cstdlib>
#include <fstream>

#include "platform/common/open_file.h"

namespace torvane {

namespace fs = std::filesystem;

fs::path assetFolder() {
    const fs::path own = fs::read_symlink("/proc/self/exe").parent_path();
    for (fs::path folder = own; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "data")) return folder;
    }
    return own;
}

std::optional<std::string> readFile(const fs::path& file) {
    constexpr std::uintmax_t largest = 64 << 20;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > largest) return std::nullopt;

    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

fs::path draftOf(const fs::path& file) {
    return file.string() + ".tmp";
}

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path draft = draftOf(file);
    try {
        OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
        out.write(content);
        out.sync();
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        if (fs::is_regular_file(draft, ignored)) fs::remove(draft, ignored);
        throw;
    }
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "torvane-XXXXXX";
    if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace torvane
