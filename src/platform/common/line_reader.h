#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace torvane {

/// Reads lines from a file descriptor without ever waiting for long.
class LineReader {
public:
    /// Standard input by default.
    explicit LineReader(int descriptor = 0) : descriptor_(descriptor) {}

    /// Without its line feed. Nothing when none came in time, or a signal came first.
    std::optional<std::string> next(std::chrono::milliseconds patience);
    /// Whether the input has ended and every line has been taken.
    bool exhausted() const { return ended_ && buffer_.empty(); }

private:
    bool fill(std::chrono::milliseconds patience);

    int descriptor_;
    std::string buffer_;
    bool ended_ = false;
};

}  // namespace torvane
