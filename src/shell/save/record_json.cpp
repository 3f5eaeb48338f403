#include "shell/save/record_json.h"

#include <cmath>

#include "stage/fields.h"

namespace torvane {
namespace {

using nlohmann::json;

constexpr int deepestValue = 2;

std::vector<Field> fieldsOf(SaveRecord& record) {
    Fields fields;
    record.expose(fields);
    return fields.all();
}

}  // namespace

std::optional<json> parseObject(std::string_view text) {
    const auto shallow = [](int depth, json::parse_event_t, json&) { return depth <= deepestValue; };
    json parsed = json::parse(text, shallow, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return std::nullopt;
    return std::optional<json>(std::in_place, std::move(parsed));
}

std::string printJson(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json recordToJson(const SaveRecord& record) {
    SaveRecord copy = record;
    json object = json::object();
    for (const Field& field : fieldsOf(copy)) {
        const FieldValue value = field.get();
        if (const auto* text = std::get_if<std::string>(&value)) object[field.name] = *text;
        if (const auto* number = std::get_if<double>(&value)) {
            const bool whole = *number == std::floor(*number);
            object[field.name] = whole ? json(static_cast<std::int64_t>(*number)) : json(*number);
        }
    }
    return object;
}

SaveRecord recordFromJson(const json& object) {
    SaveRecord record;
    for (const Field& field : fieldsOf(record)) {
        const auto stored = object.find(field.name);
        if (stored == object.end()) continue;
        if (stored->is_number()) field.set(stored->get<double>());
        if (stored->is_string()) field.set(stored->get<std::string>());
    }
    return record;
}

std::string SaveRecord::toJson() const {
    return printJson(recordToJson(*this));
}

std::optional<SaveRecord> SaveRecord::fromJson(std::string_view text) {
    const auto object = parseObject(text);
    return object ? std::optional(recordFromJson(*object)) : std::nullopt;
}

}  // namespace torvane
