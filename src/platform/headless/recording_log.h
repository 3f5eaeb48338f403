#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/common/console_log.h"

namespace torvane {

/// The console log, which also remembers the errors.
class RecordingLog final : public ConsoleLog {
public:
    void error(std::string_view message) override {
        ConsoleLog::error(message);
        const std::scoped_lock lock(mutex_);
        errors_.emplace_back(message);
    }

    std::vector<std::string> errors() const {
        const std::scoped_lock lock(mutex_);
        return errors_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
};

}  // namespace torvane
