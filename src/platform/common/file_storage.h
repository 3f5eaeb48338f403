#pragma once

#include <filesystem>
#include <set>

#include "platform/log.h"
#include "platform/storage.h"

namespace torvane {

/// The record as one file, with the good copy before it kept alongside.
class FileStorage final : public Storage {
public:
    FileStorage(const std::filesystem::path& folder, Log& log);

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
    /// What could not yet be moved out of the way, so that saving would destroy it.
    std::set<std::filesystem::path> inTheWay_;
    bool loadedCurrent_ = false;
};

}  // namespace torvane
