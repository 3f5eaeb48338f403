#pragma once

#include <optional>

#include "shell/save/save_record.h"
#include "shell/text/language.h"

namespace torvane {

class Log;
class Storage;

/// What the device keeps between runs: the saved game and the player's settings.
struct StoredRecord {
    std::optional<SaveRecord> userVars;
    std::optional<Language> langue;  ///< Only once the player has chosen one.
    bool noMuz = false;
    bool noSfx = false;

    /// Empty on a first run, or when no copy can be read. A saved value that its key refuses is logged, and
    /// gives way to the previous copy's, or else to the nearest that the key allows.
    static StoredRecord load(Storage& storage, Log* log = nullptr);
    /// Whether it was written.
    bool store(Storage& storage) const;

    bool operator==(const StoredRecord&) const = default;
};

}  // namespace torvane
