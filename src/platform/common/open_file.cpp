#include "platform/common/open_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace torvane {

OpenFile::OpenFile(std::filesystem::path path, int flags)
    : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor_ < 0) fail();
}

OpenFile::~OpenFile() {
    ::close(descriptor_);
}

void OpenFile::write(std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor_, content.data(), content.size());
        if (written < 0 && errno != EINTR) fail();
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

void OpenFile::fail() const {
    throw std::system_error(errno, std::generic_category(), path_.string());
}

}  // namespace torvane
