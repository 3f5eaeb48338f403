/*
 * Passes each message to the console and then keeps a copy under a lock, so that threads can log
 * while another reads. An error is added to both lists under one lock, so no reader finds it in
 * one and misses it in the other.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/common/console_log.h"

namespace torvane {

/// The console log, which also remembers what it was told.
class RecordingLog final : public ConsoleLog {
public:
    void info(std::string_view message) override {
        ConsoleLog::info(message);
        // Locked only after the console call, so nobody waits here for output; lines from two
        // threads may be kept in another order than they were printed.
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(message);
    }

    void error(std::string_view message) override {
        ConsoleLog::error(message);
        const std::scoped_lock lock(mutex_);
        errors_.emplace_back(message);
        lines_.emplace_back(message);
    }

    // Returns a copy, because a reference would be read after the lock is gone.
    std::vector<std::string> errors() const {
        const std::scoped_lock lock(mutex_);
        return errors_;
    }
    /// Errors and the rest, in order.
    std::vector<std::string> lines() const {
        const std::scoped_lock lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> errors_;
    std::vector<std::string> lines_;
};

}  // namespace torvane
