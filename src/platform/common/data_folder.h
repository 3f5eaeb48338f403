#pragma once

#include <filesystem>

#include "platform/common/open_file.h"
#include "platform/log.h"

namespace torvane {

/// The folder where the game keeps what it writes, held against a second instance for as long as this
/// object lives.
class DataFolder {
public:
    /// Makes the folder if need be. Throws when it cannot be used, its path leaves no room for the longest
    /// name the game gives a file in it, or another instance has it.
    DataFolder(std::filesystem::path path, Log& log);

    /// The game's place among the user's application data. A variable that names no absolute folder is
    /// passed over, and `log` is told where the game saves instead.
    static std::filesystem::path usualPath(Log& log);

    const std::filesystem::path& path() const { return path_; }

    /// Whether the folder is there and still held. One that has gone while the game runs, or lost its lock,
    /// is made again with a lock of its own, and that is logged.
    bool stillHeld();

private:
    /// Whether the lock is this instance's. Throws when the folder cannot be used.
    bool hold();

    std::filesystem::path path_;
    Log& log_;
    OpenFile lock_;
    bool held_ = false;
};

}  // namespace torvane
