#pragma once

#include "platform/storage.h"

namespace torvane {

class MemoryStorage final : public Storage {
public:
    std::optional<std::string> load(const Validator& readable) override {
        return record_ && readable(*record_) ? record_ : std::nullopt;
    }

    bool save(std::string_view record) override {
        record_ = record;
        return true;
    }

private:
    std::optional<std::string> record_;
};

}  // namespace torvane
