#include "platform/common/console_log.h"

#include <cstdio>
#include <string>

namespace torvane {
namespace {

/// One call to the stream, so that lines from different threads stay whole.
void writeLine(std::string line, std::string_view message) {
    line.append(message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void ConsoleLog::info(std::string_view message) {
    writeLine("torvane: ", message);
}

void ConsoleLog::error(std::string_view message) {
    writeLine("torvane: error: ", message);
}

}  // namespace torvane
