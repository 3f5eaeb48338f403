#pragma once

#include <filesystem>
#include <vector>

#include "platform/clock.h"
#include "platform/common/web_request.h"
#include "platform/log.h"

namespace torvane {

/// Answers the paths of the game's server on the device itself (docs/settings.md lists them).
class StandInServer {
public:
    using Body = std::optional<std::string>;

    /// It keeps what it is sent in `folder`, and serves the house files from the first of `houseFolders`
    /// that has them.
    StandInServer(std::filesystem::path folder, std::vector<std::filesystem::path> houseFolders,
                  const Clock& clock, Log& log);

    /// Nothing for a path it does not know or a request it cannot meet.
    Body answer(const WebRequest& request);

private:
    Body route(const WebRequest& request);
    Body saveRecord(const WebRequest& request);
    Body loadRecord(std::string_view encodedId);
    Body keepFeedback(const WebRequest& request);
    Body houseFile(std::string_view name) const;
    std::optional<std::filesystem::path> recordFile(std::string_view encodedId) const;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> houseFolders_;
    const Clock& clock_;
    Log& log_;
};

}  // namespace torvane
