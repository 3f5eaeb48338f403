/*
 * Wall time comes from the system and may jump, while elapsed time is measured on the steady clock
 * from the moment the object is built.
 */
#pragma once

#include <chrono>

#include "platform/clock.h"
#include "platform/common/process.h"

namespace torvane {

class SystemClock final : public Clock {
public:
    std::int64_t unixSeconds() const override { return systemUnixSeconds(); }
    std::int64_t millisecondsSinceLaunch() const override {
        return (std::chrono::steady_clock::now() - launch_) / std::chrono::milliseconds(1);
    }

private:
    std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

}  // namespace torvane
