#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace torvane {

/// Keeps the one stored record between runs.
class Storage {
public:
    /// Whether a text is a whole, readable record.
    using Validator = std::function<bool(std::string_view)>;

    virtual ~Storage() = default;

    /// The newest copy that `readable` accepts, or nothing. A copy that it refuses is set aside, never
    /// overwritten.
    virtual std::optional<std::string> load(const Validator& readable) = 0;
    /// The copy saved before the one that load() gave, if it is still there and readable; nothing is set
    /// aside for it.
    virtual std::optional<std::string> older(const Validator& readable) = 0;

    /// All or nothing: a write that fails is logged, leaves the old record whole and returns false.
    virtual bool save(std::string_view record) = 0;
};

}  // namespace torvane
