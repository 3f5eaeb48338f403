#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// The folder that has the game's `data` and `sound` in it: the running program's own, or the nearest above.
std::filesystem::path assetFolder();

/// Nothing when it is missing, unreadable, not a plain file or absurdly large.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Where replaceFile() writes before it renames.
std::filesystem::path draftOf(const std::filesystem::path& file);

/// Whenever the process or the power fails, `file` is either as it was or holds all of `content`.
/// Throws std::system_error, leaving it as it was.
void replaceFile(const std::filesystem::path& file, std::string_view content);

/// A fresh folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace torvane
