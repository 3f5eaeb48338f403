/*
 * Gathers bytes in a buffer and hands them out line by line. next() calls fill() until a line feed
 * is there; what follows it stays for later calls.
 */
#include "platform/common/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <array>

namespace torvane {

std::optional<std::string> LineReader::next(std::chrono::milliseconds patience) {
    while (buffer_.find('\n') == std::string::npos) {
        if (ended_ || !fill(patience)) return std::nullopt;
    }
    std::string line = buffer_.substr(0, buffer_.find('\n'));
    // The one more is the line feed: "ab\ncd" returns "ab" and leaves "cd".
    buffer_.erase(0, line.size() + 1);
    return line;
}

bool LineReader::fill(std::chrono::milliseconds patience) {
    pollfd input{.fd = descriptor_, .events = POLLIN};
    if (::poll(&input, 1, static_cast<int>(patience.count())) <= 0) return false;

    std::array<char, 4096> block;
    const ssize_t length = ::read(descriptor_, block.data(), block.size());
    ended_ = length <= 0;
    if (!ended_) buffer_.append(block.data(), length);
    // Completes a last line that had no line feed, so that next() still finds it.
    if (ended_ && !buffer_.empty()) buffer_ += '\n';
    return true;
}

}  // namespace torvane
