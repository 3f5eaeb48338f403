/*
 * Owns one descriptor and wraps the system calls on it, turning errno into an exception in fail().
 * A descriptor of -1 means that nothing is owned, and the destructor then closes nothing.
 */
#include "platform/common/open_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace torvane {

OpenFile::OpenFile(std::filesystem::path path, int flags) : path_(std::move(path)) {
    if (flags & O_DIRECTORY) {
        descriptor_ = ::open(path_.c_str(), flags | O_CLOEXEC);
    } else {
        openPlainFile(flags);
    }
    // The destructor does not run when a constructor throws, so openPlainFile() has already closed
    // what it refused.
    if (descriptor_ < 0) fail();
}

OpenFile::OpenFile(OpenFile&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

// The old descriptor passes to `other`, whose destructor closes it.
OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    std::swap(path_, other.path_);
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

OpenFile::~OpenFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

/// A FIFO opened without O_NONBLOCK waits for a reader, and a device may do anything; both are refused
/// before a byte is written.
void OpenFile::openPlainFile(int flags) {
    // The mode counts only for a file that is created, and the umask narrows it.
    descriptor_ = ::open(path_.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (descriptor_ < 0) return;
    struct stat status {};
    // Kept aside because close() may change errno, which fail() reads later.
    int error = 0;
    // Asks about the open descriptor and not the path, so the file checked is the file used.
    if (::fstat(descriptor_, &status) != 0) {
        error = errno;
    } else if (!S_ISREG(status.st_mode)) {
        error = EINVAL;
    } else if (::fcntl(descriptor_, F_SETFL, ::fcntl(descriptor_, F_GETFL) & ~O_NONBLOCK) != 0) {
        error = errno;
    }
    if (error == 0) return;
    ::close(descriptor_);
    descriptor_ = -1;
    errno = error;
}

void OpenFile::write(std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor_, content.data(), content.size());
        if (written < 0 && errno != EINTR) fail();
        // A write may take only part: 10 bytes of 30 leave 20 for the next round. An interrupted
        // one is tried again.
        if (written > 0) content.remove_prefix(written);
    }
}

void OpenFile::sync() {
    // EINVAL comes from file systems that have no such thing as syncing.
    if (::fsync(descriptor_) != 0 && errno != EINVAL) fail();
}

bool OpenFile::tryLock() {
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) fail();
    return false;
}

bool OpenFile::isAt(const std::filesystem::path& path) const {
    struct stat mine {};
    struct stat there {};
    // Device and inode together identify a file. lstat() makes a link at `path` count as another
    // file, even one that leads here.
    return ::fstat(descriptor_, &mine) == 0 && ::lstat(path.c_str(), &there) == 0 &&
           mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}

std::uintmax_t OpenFile::size() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) fail();
    return static_cast<std::uintmax_t>(status.st_size);
}

void OpenFile::truncate() {
    // The file offset stays where it was; with O_APPEND, as in the journal, the next write still
    // lands at the start.
    if (::ftruncate(descriptor_, 0) != 0) fail();
}

void OpenFile::fail() const {
    throw std::system_error(errno, std::generic_category(), path_.string());
}

}  // namespace torvane
