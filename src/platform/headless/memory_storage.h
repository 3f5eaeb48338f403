#pragma once

#include <utility>

#include "platform/storage.h"

namespace torvane {

class MemoryStorage final : public Storage {
public:
    std::optional<std::string> load(const Validator& readable) override {
        return record_ && readable(*record_) ? record_ : std::nullopt;
    }

    std::optional<std::string> older(const Validator& readable) override {
        return previous_ && readable(*previous_) ? previous_ : std::nullopt;
    }

    bool save(std::string_view record) override {
        previous_ = std::exchange(record_, std::string(record));
        return true;
    }

private:
    std::optional<std::string> record_;
    std::optional<std::string> previous_;
};

}  // namespace torvane
