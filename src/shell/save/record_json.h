#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "shell/save/save_record.h"

namespace torvane {

class Log;

/// Nothing unless the text is a JSON object. Whatever is nested deeper than a stored record is left out.
std::optional<nlohmann::json> parseObject(std::string_view text);
/// Never fails on text that is not UTF-8.
std::string printJson(const nlohmann::json& value);

nlohmann::json recordToJson(const SaveRecord& record);
/// A value that its key refuses takes the `older` copy's, or else the nearest that the key allows, and is
/// logged when there is a log.
SaveRecord recordFromJson(const nlohmann::json& object, const nlohmann::json* older = nullptr,
                          Log* log = nullptr);

}  // namespace torvane
