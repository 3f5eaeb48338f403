/*
 * Finds the asset folder, and reads and writes files on a POSIX system. Content is written to a
 * draft, synced, and renamed over the target. The functions for the game's own files first check
 * what stands at a path without following links, move whatever does not belong there aside under a
 * numbered name, and throw if that fails.
 */
#include "platform/common/files.h"

#include <fcntl.h>

#include <cstdlib>
#include <fstream>

#include "platform/log.h"

namespace torvane {

namespace fs = std::filesystem;

fs::path assetFolder() {
    const fs::path own = fs::read_symlink("/proc/self/exe").parent_path();
    // Climbs from the binary's folder: with the binary in /opt/game/bin, a data folder in
    // /opt/game is found. The root has no relative path, so it ends the loop unchecked.
    for (fs::path folder = own; folder.has_relative_path(); folder = folder.parent_path()) {
        if (fs::is_directory(folder / "data")) return folder;
    }
    return own;
}

std::optional<std::string> readFile(const fs::path& file) {
    constexpr std::uintmax_t largest = 64 << 20;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error || size > largest) return std::nullopt;

    std::string content(size, '\0');
    // An empty file gives an empty string, while one that has shrunk since it was measured fails
    // the read and gives nothing.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

fs::path draftOf(const fs::path& file) {
    return file.string() + ".tmp";
}

void replaceFile(const fs::path& file, std::string_view content) {
    const fs::path draft = draftOf(file);
    try {
        OpenFile out(draft, O_WRONLY | O_CREAT | O_TRUNC);
        out.write(content);
        // Synced before the rename, or a crash could leave the final name on content that never
        // reached the disk.
        out.sync();
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(draft, ignored))) fs::remove(draft, ignored);
        throw;
    }
    // The rename is sure to outlast a crash only once the folder is synced too. `absolute` gives a
    // bare file name a parent to open.
    OpenFile(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).sync();
}

std::optional<std::string> strangerAt(const fs::path& file) {
    std::error_code ignored;
    switch (fs::symlink_status(file, ignored).type()) {
        case fs::file_type::not_found:
        case fs::file_type::none:
        case fs::file_type::regular: return std::nullopt;
        case fs::file_type::symlink: return "a link";
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "no plain file";
    }
}

bool setAside(const fs::path& file, std::string_view what, Log& log) {
    fs::path aside;
    std::error_code error;
    // Takes the first free number: with -1 in use, the name ends in -2. Even a dangling link
    // counts as in use, because `symlink_status` looks at the link itself.
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = file.string() + ".unreadable-" + std::to_string(number);
    }

    fs::rename(file, aside, error);
    std::string message = file.string() + " is " + std::string(what) + ", and ";
    if (error) {
        message += "cannot be set aside: " + error.message();
    } else {
        message += "is set aside as " + aside.string();
        // Whoever made the link learns why what it points to no longer changes.
        if (what == "a link")
            message += "; the game writes nothing through a link, and keeps its own file here";
    }
    log.error(message);
    return !error;
}

namespace {

/// Whether nothing but a plain file, or nothing at all, stands at `file` now.
bool clearFor(const fs::path& file, Log& log) {
    const auto stranger = strangerAt(file);
    return !stranger || setAside(file, *stranger, log);
}

void clearOrFail(const fs::path& file, Log& log) {
    if (!clearFor(file, log)) throw std::system_error(EEXIST, std::generic_category(), file.string());
}

}  // namespace

OpenFile openOwnFile(const fs::path& file, int flags, Log& log) {
    clearOrFail(file, log);
    return OpenFile(file, flags);
}

void replaceOwnFile(const fs::path& file, std::string_view content, Log& log) {
    clearOrFail(file, log);
    // The draft is opened with O_TRUNC, which would empty the target of a link standing there.
    clearOrFail(draftOf(file), log);
    replaceFile(file, content);
}

void makeOwnFolder(const fs::path& folder, Log& log) {
    std::error_code ignored;
    // A real folder has to skip this step, since `strangerAt` reports folders too and it would be
    // moved aside. A link to a folder does not skip it.
    if (!fs::is_directory(fs::symlink_status(folder, ignored))) clearOrFail(folder, log);
    fs::create_directories(folder);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "torvane-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `path_` is taken from `name` only afterwards.
    if (!::mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace torvane
