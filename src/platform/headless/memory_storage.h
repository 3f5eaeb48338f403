#pragma once

#include <utility>

#include "platform/storage.h"

namespace torvane {

class MemoryStorage final : public Storage {
public:
    /// Refuses every save while it is set, as a device with no room left does.
    bool full = false;

    std::optional<std::string> load(const Validator& readable) override {
        return record_ && readable(*record_) ? record_ : std::nullopt;
    }

    std::optional<std::string> older(const Validator& readable) override {
        return previous_ && readable(*previous_) ? previous_ : std::nullopt;
    }

    bool save(std::string_view record) override {
        if (full) return false;
        previous_ = std::exchange(record_, std::string(record));
        return true;
    }

private:
    std::optional<std::string> record_;
    std::optional<std::string> previous_;
};

}  // namespace torvane
