#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/common/open_file.h"

namespace torvane {

class Log;

/// The folder that has the game's `data` and `sound` in it: the running program's own, or the nearest above.
std::filesystem::path assetFolder();

/// Nothing when it is missing, unreadable, not a plain file or absurdly large.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Where replaceFile() writes before it renames.
std::filesystem::path draftOf(const std::filesystem::path& file);

/// Whenever the process or the power fails, `file` is either as it was or holds all of `content`.
/// Throws std::system_error, leaving it as it was.
void replaceFile(const std::filesystem::path& file, std::string_view content);

/// What stands at `file` when that is something other than nothing or a plain file, such as "a link" or "a
/// folder". A link is never followed.
std::optional<std::string> strangerAt(const std::filesystem::path& file);

/// Moves `file` to the first free name `<file>.unreadable-<n>`, where nothing touches it again, and logs that
/// it was set aside for being `what`. Whether it was moved.
bool setAside(const std::filesystem::path& file, std::string_view what, Log& log);

// The game writes only files of its own in its data folder. Whatever else stands where one goes (a link, a
// folder, a FIFO) is set aside first, so that nothing is written through a link or waits on a FIFO.

/// Opens one of the game's own files for writing. Throws std::system_error.
OpenFile openOwnFile(const std::filesystem::path& file, int flags, Log& log);
/// replaceFile() for one of the game's own files.
void replaceOwnFile(const std::filesystem::path& file, std::string_view content, Log& log);
/// Makes a folder of the game's own, and those above it. Throws std::system_error.
void makeOwnFolder(const std::filesystem::path& folder, Log& log);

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
