#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace torvane {

/// A file descriptor, for what the standard streams cannot do. Failures throw a std::system_error that
/// names the file.
class OpenFile {
public:
    /// `flags` are those of open(2). Unless they ask for a folder, only a plain file is opened: never
    /// through a link, and never waiting for the other end of a FIFO.
    OpenFile(std::filesystem::path path, int flags);
    OpenFile(OpenFile&& other) noexcept;
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile();

    void write(std::string_view content);
    /// Returns once what was written is on the disk.
    void sync();
    /// False when somebody else has the lock. It lasts until the file is closed or the process dies.
    bool tryLock();
    /// Whether `path` still names this very file, rather than nothing or another.
    bool isAt(const std::filesystem::path& path) const;
    std::uintmax_t size() const;
    void truncate();

private:
    void openPlainFile(int flags);
    [[noreturn]] void fail() const;

    std::filesystem::path path_;
    int descriptor_ = -1;
};

}  // namespace torvane
