#include "platform/common/file_storage.h"

#include "platform/common/data_folder.h"
#include "platform/common/files.h"

namespace torvane {

namespace fs = std::filesystem;

namespace {

bool isThere(const fs::path& file) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(file, ignored));
}

}  // namespace

FileStorage::FileStorage(const fs::path& folder, Log& log)
    : current_(folder / "Torvane_001.json"), previous_(folder / longestName), log_(log) {}

FileStorage::FileStorage(DataFolder& folder, Log& log) : FileStorage(folder.path(), log) {
    held_ = &folder;
}

std::optional<std::string> FileStorage::load(const Validator& readable) {
    inTheWay_.clear();
    loadedCurrent_ = false;
    if (auto record = loadOrSetAside(current_, readable)) {
        loadedCurrent_ = true;
        return record;
    }

    auto record = loadOrSetAside(previous_, readable);
    if (record) log_.info("using the previous save, " + previous_.string());
    return record;
}

std::optional<std::string> FileStorage::older(const Validator& readable) {
    if (!loadedCurrent_) return std::nullopt;
    auto record = readFile(previous_);
    return record && readable(*record) ? record : std::nullopt;
}

bool FileStorage::save(std::string_view record) {
    if (held_ && !held_->stillHeld()) return false;
    if (!clearTheWay()) {
        log_.error("cannot save: " + current_.string() +
                   " or its previous copy is unreadable and in the way");
        return false;
    }
    // Saving the same thing twice would only push the previous copy out.
    if (readFile(current_) == record) return true;

    try {
        keepAsPrevious();
        replaceFile(current_, record);
        return true;
    } catch (const std::system_error& error) {
        log_.error(std::string("cannot save: ") + error.what());
        return false;
    }
}

std::optional<std::string> FileStorage::loadOrSetAside(const fs::path& file, const Validator& readable) {
    if (!isThere(file)) return std::nullopt;
    if (auto record = readFile(file); record && readable(*record)) return record;
    if (!setAside(file)) inTheWay_.insert(file);
    return std::nullopt;
}

/// Whatever stands where a save must go and is no plain file (a folder, a link) is moved aside, as an
/// unreadable copy is; overwriting or removing it could destroy something, and a link would be written
/// through.
bool FileStorage::clearTheWay() {
    for (const fs::path& file : {current_, previous_, draftOf(current_)}) {
        if (strangerAt(file)) inTheWay_.insert(file);
    }
    std::erase_if(inTheWay_, [this](const fs::path& file) { return !isThere(file) || setAside(file); });
    return inTheWay_.empty();
}

bool FileStorage::setAside(const fs::path& file) {
    return torvane::setAside(file, strangerAt(file).value_or("unreadable"), log_);
}

void FileStorage::keepAsPrevious() {
    if (!isThere(current_)) return;
    // A second name rather than a move, so that there is no moment without a current file.
    fs::remove(previous_);
    std::error_code noLinks;
    fs::create_hard_link(current_, previous_, noLinks);
    if (noLinks) fs::copy_file(current_, previous_);
}

}  // namespace torvane
