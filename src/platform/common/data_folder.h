#pragma once

#include <filesystem>

#include "platform/common/open_file.h"

namespace torvane {

/// The folder where the game keeps what it writes, held against a second instance for as long as this
/// object lives.
class DataFolder {
public:
    /// Makes the folder if need be. Throws when it cannot be used or another instance has it.
    explicit DataFolder(std::filesystem::path path);

    /// The game's place among the user's application data.
    static std::filesystem::path usualPath();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    OpenFile lock_;
};

}  // namespace torvane
