#pragma once

#include <filesystem>
#include <string_view>

namespace torvane {

/// A file descriptor, for what the standard streams cannot do. Failures throw a std::system_error that
/// names the file.
class OpenFile {
public:
    /// `flags` are those of open(2).
    OpenFile(std::filesystem::path path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    void write(std::string_view content);
    /// Returns once what was written is on the disk.
    void sync();
    /// False when somebody else has the lock. It lasts until the file is closed or the process dies.
    bool tryLock();

private:
    [[noreturn]] void fail() const;

    std::filesystem::path path_;
    int descriptor_;
};

}  // namespace torvane
