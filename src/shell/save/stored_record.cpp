#include "shell/save/stored_record.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/storage.h"
#include "shell/save/record_json.h"

namespace torvane {
namespace {

using nlohmann::json;

/// Keys that the record has gained since games were first saved: a game saved before one came lacks it,
/// whole.
constexpr std::array laterKeys = {std::string_view("deviceTimeStamp")};

/// The game writes every key of the record, so a saved game that lacks one it has always written has lost it.
bool hasEveryKey(const json& game) {
    static const json newGame = recordToJson(SaveRecord{});
    return std::ranges::all_of(newGame.items(), [&game](const auto& key) {
        return game.contains(key.key()) || std::ranges::find(laterKeys, key.key()) != laterKeys.end();
    });
}

/// A saved game that is there but is no whole record means that the file is damaged.
bool isReadable(std::string_view text) {
    const auto object = parseObject(text);
    if (!object) return false;
    const auto save = object->find("userVars");
    return save == object->end() || save->is_null() || (save->is_object() && hasEveryKey(*save));
}

}  // namespace

StoredRecord StoredRecord::load(Storage& storage, Log* log) {
    StoredRecord record;
    const auto text = storage.load(isReadable);
    if (!text) return record;

    json object = *parseObject(*text);
    if (object["userVars"].is_object()) {
        const auto older = storage.older(isReadable);
        const json olderGame = older ? parseObject(*older)->value("userVars", json()) : json();
        record.userVars = recordFromJson(object["userVars"], &olderGame, log);
    }
    for (int number = 1; number <= languageCount; ++number) {
        if (object["langue"] == number) record.langue = Language{number};
    }
    record.noMuz = object["noMuz"] == 2;
    record.noSfx = object["noSfx"] == 2;
    return record;
}

bool StoredRecord::store(Storage& storage) const {
    json object{{"noMuz", noMuz ? 2 : 1}, {"noSfx", noSfx ? 2 : 1}};
    if (langue) object["langue"] = static_cast<int>(*langue);
    if (userVars) object["userVars"] = recordToJson(*userVars);
    return storage.save(printJson(object));
}

}  // namespace torvane
