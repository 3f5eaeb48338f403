#pragma once

#include "platform/log.h"

namespace torvane {

/// Writes to standard error, a line a message.
class ConsoleLog : public Log {
public:
    void info(std::string_view message) override;
    void error(std::string_view message) override;
};

}  // namespace torvane
