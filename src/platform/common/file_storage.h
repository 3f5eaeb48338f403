#pragma once

#include <filesystem>
#include <set>

#include "platform/log.h"
#include "platform/storage.h"

namespace torvane {

class DataFolder;

/// The record as one file, with the good copy before it kept alongside.
class FileStorage final : public Storage {
public:
    /// The longest name of the files it keeps.
    static constexpr std::string_view longestName = "Torvane_001.json.previous";

    FileStorage(const std::filesystem::path& folder, Log& log);
    /// Saves make `folder` again, with its lock, when it has gone.
    FileStorage(DataFolder& folder, Log& log);

    std::optional<std::string> load(const Validator& readable) override;
    std::optional<std::string> older(const Validator& readable) override;
    bool save(std::string_view record) override;

private:
    std::optional<std::string> loadOrSetAside(const std::filesystem::path& file, const Validator& readable);
    bool clearTheWay();
    /// Whether it was moved.
    bool setAside(const std::filesystem::path& file);
    void keepAsPrevious();

    std::filesystem::path current_;
    std::filesystem::path previous_;
    Log& log_;
    DataFolder* held_ = nullptr;
    /// What could not yet be moved out of the way, so that saving would destroy it.
    std::set<std::filesystem::path> inTheWay_;
    bool loadedCurrent_ = false;
};

}  // namespace torvane
