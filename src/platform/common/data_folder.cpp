#include "platform/common/data_folder.h"

#include <fcntl.h>

#include <cstdlib>

namespace torvane {

namespace fs = std::filesystem;

namespace {

OpenFile openLockFile(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        return OpenFile(folder / "lock", O_RDWR | O_CREAT);
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot use the data folder " + folder.string() + ": " +
                                 error.code().message());
    }
}

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

DataFolder::DataFolder(fs::path path) : path_(std::move(path)), lock_(openLockFile(path_)) {
    if (!lock_.tryLock()) {
        throw std::runtime_error("another instance is already running with the data folder " +
                                 path_.string());
    }
}

fs::path DataFolder::usualPath() {
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "torvane";
    if (const fs::path home = pathFromEnvironment("HOME"); !home.empty())
        return home / ".local/share/torvane";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

}  // namespace torvane
