/*
 * Turns save records into JSON and back, using the keys that `SaveRecord::expose` offers, so a key
 * added there is stored and read without a change here. Reading starts from a new game's record
 * and sets each stored value strictly. What is refused goes to `settleRefused`, which tries the
 * older copy, then the nearest allowed value, and reports the outcome.
 */
#include "shell/save/record_json.h"

#include <cmath>

#include "platform/log.h"
#include "stage/fields.h"

namespace torvane {
namespace {

using nlohmann::json;

constexpr int deepestValue = 2;

std::vector<Field> fieldsOf(SaveRecord& record, SaveRecord::Refusal refusal = SaveRecord::Refusal::Fail) {
    Fields fields;
    record.expose(fields, {}, refusal);
    return fields.all();
}

FieldValue valueOf(const json& stored) {
    if (stored.is_number()) return stored.get<double>();
    if (stored.is_string()) return stored.get<std::string>();
    return {};
}

/// Why a key refused what was stored under it. Only a number under a key of numbers is shown: anything else
/// might be somebody's id.
std::string refusalOf(const Field& key, const json& stored) {
    // The kind of a key is told from the value it holds now, since a number key reads back as a
    // double.
    const bool numeric = std::holds_alternative<double>(key.get());
    if (numeric && stored.is_number()) return printJson(stored) + " is outside what it allows";
    if (numeric) return "holds something other than a number";
    if (!stored.is_string()) return "holds something other than a text";
    return "holds a text of " + std::to_string(stored.get_ref<const std::string&>().size()) +
           " bytes, longer than any it allows";
}

/// A value that its key refuses gives way to the older copy's, or else to the nearest that the key allows.
void settleRefused(const Field& strict, const Field& lenient, const json& stored, const json* older,
                   Log* log) {
    // The empty iterator is never compared: each use below checks `older` first.
    const auto olderValue = older ? older->find(strict.name) : json::const_iterator{};
    std::string kept = "the new game's";
    // The older value must pass the strict setter, so it is never bent to fit. If the lenient
    // setter refuses too, as with a text under a number, the record keeps what it was built with.
    if (older && olderValue != older->end() && strict.set(valueOf(*olderValue))) {
        kept = "the previous copy's";
    } else if (lenient.set(valueOf(stored))) {
        kept = "the nearest allowed";
    }
    if (log) {
        log->error("the saved " + strict.name + " " + refusalOf(strict, stored) +
                   ", and is refused; it keeps " + kept);
    }
}

}  // namespace

std::optional<json> parseObject(std::string_view text) {
    const auto shallow = [](int depth, json::parse_event_t, json&) { return depth <= deepestValue; };
    json parsed = json::parse(text, shallow, /*allow_exceptions=*/false);
    // With exceptions off, broken text yields a discarded value, which is no object either. This
    // one test thus covers bad syntax as well as a valid array or number.
    if (!parsed.is_object()) return std::nullopt;
    return std::optional<json>(std::in_place, std::move(parsed));
}

std::string printJson(const json& value) {
    // The default handler would throw on bytes that are not UTF-8; this one writes a replacement
    // character for them.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

json recordToJson(const SaveRecord& record) {
    // The fields refer to a record that they could also change, so a const one has to be copied.
    // The copy must live as long as its fields are read.
    SaveRecord copy = record;
    json object = json::object();
    for (const Field& field : fieldsOf(copy)) {
        const FieldValue value = field.get();
        if (const auto* text = std::get_if<std::string>(&value)) object[field.name] = *text;
        if (const auto* number = std::get_if<double>(&value)) {
            const bool whole = *number == std::floor(*number);
            // Whole numbers are stored as integers, so 5 is written as 5 and not 5.0, while 2.5
            // stays as it is.
            object[field.name] = whole ? json(static_cast<std::int64_t>(*number)) : json(*number);
        }
    }
    return object;
}

SaveRecord recordFromJson(const json& object, const json* older, Log* log) {
    SaveRecord record;
    const std::vector<Field> strict = fieldsOf(record);
    // Both lists act on the same record and come from the same `expose`, so equal positions mean
    // equal keys.
    const std::vector<Field> lenient = fieldsOf(record, SaveRecord::Refusal::TakeNearest);
    for (std::size_t key = 0; key < strict.size(); ++key) {
        const auto stored = object.find(strict[key].name);
        // A missing key keeps the new game's value. An accepted one has been written by the time
        // `set` returns true.
        if (stored == object.end() || strict[key].set(valueOf(*stored))) continue;
        settleRefused(strict[key], lenient[key], *stored, older && older->is_object() ? older : nullptr, log);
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
