#include "platform/common/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <utility>

#include "platform/common/file_storage.h"
#include "platform/common/files.h"

namespace torvane {

namespace fs = std::filesystem;

namespace {

/// The longest name that the game gives a file of its own, even once it has been set aside many times.
constexpr std::size_t longestName =
    FileStorage::longestName.size() + std::string_view(".unreadable-999").size();

std::runtime_error unusable(const fs::path& folder, const std::string& why) {
    return std::runtime_error("cannot use the data folder " + folder.string() + ": " + why);
}

/// In a folder where the save could be written but not its previous copy, saves would soon fail.
fs::path withRoom(fs::path folder) {
    std::error_code ignored;
    const std::size_t length = fs::absolute(folder, ignored).string().size();
    const std::size_t longest = PATH_MAX - 2 - longestName;
    if (length > longest) {
        throw unusable(folder.string().substr(0, 60) + "...",
                       "its path is " + std::to_string(length) + " bytes long, and at most " +
                           std::to_string(longest) + " leave room for the game's files");
    }
    return folder;
}

OpenFile openLock(const fs::path& folder, Log& log) {
    try {
        fs::create_directories(folder);
        return openOwnFile(folder / "lock", O_RDWR | O_CREAT, log);
    } catch (const std::system_error& error) {
        throw unusable(folder, error.code().message());
    }
}

fs::path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// The home folder that the system keeps on record for the user.
fs::path recordedHome() {
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

}  // namespace

DataFolder::DataFolder(fs::path path, Log& log)
    : path_(withRoom(std::move(path))), log_(log), lock_(openLock(path_, log_)), held_(lock_.tryLock()) {
    if (!held_)
        throw std::runtime_error("another instance is already running with the data folder " +
                                 path_.string());
}

bool DataFolder::stillHeld() {
    if (held_ && lock_.isAt(path_ / "lock")) return true;
    if (held_)
        log_.error("the data folder " + path_.string() + " has gone while the game runs, and is made again");
    const bool wasHeld = std::exchange(held_, false);
    try {
        lock_ = openLock(path_, log_);
        held_ = lock_.tryLock();
        if (!held_ && wasHeld)
            log_.error("another instance now has the data folder " + path_.string() +
                       ", so this one saves nothing there");
    } catch (const std::runtime_error& error) {
        if (wasHeld) log_.error(error.what());
    }
    return held_;
}

fs::path DataFolder::usualPath(Log& log) {
    if (const fs::path data = pathFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "torvane";
    const fs::path home = pathFromEnvironment("HOME");
    if (home.is_absolute()) return home / ".local/share/torvane";

    // A relative one would save under whatever folder the game was started from, a different one each time.
    const fs::path recorded = recordedHome();
    if (!recorded.is_absolute())
        throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
    const fs::path usual = recorded / ".local/share/torvane";
    log.info((home.empty() ? "HOME is not set" : "HOME is not an absolute path") +
             std::string(", so the game saves in ") + usual.string());
    return usual;
}

}  // namespace torvane
