/*
 * Reads and changes the running game's values by path, and reports on its clips and sounds. Values
 * pass between the stage's FieldValue and JSON through toJson() and parseValue(), and get and set
 * both find their fields through fieldsAt(). Only set changes a value, and it settles the stage
 * afterwards.
 */
#include <cmath>

#include "drive/commands.h"
#include "stage/inspection.h"

namespace torvane::commands {
namespace {

/// A whole number is written without a fraction.
Json numberToJson(double number) {
    // The limit keeps the cast within 64 bits and below 2^53, where a double still holds every
    // whole number. NaN and the infinities fail the first test and are never cast. So 3.0 becomes
    // 3, and 2.5 stays as it is.
    const bool whole = std::abs(number) < 1e15 && number == std::floor(number);
    return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
}

Json toJson(const FieldValue& value) {
    if (const auto* number = std::get_if<double>(&value)) return numberToJson(*number);
    if (const auto* truth = std::get_if<bool>(&value)) return *truth;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return nullptr;
}

FieldValue parseValue(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value that matches none of the types
    // below, so it ends in the same error as an array or object. Text needs its JSON quotes.
    const Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_number()) return value.get<double>();
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    throw std::runtime_error("the value must be a JSON number, text, true, false or null");
}

// Never returns an empty list, which is why set can take front() without a check.
std::vector<Field> fieldsAt(Driver& driver, const std::string& path) {
    std::vector<Field> fields = inspect(driver.game().stage().root(), path == "." ? "" : path);
    if (fields.empty()) throw std::runtime_error("there is no value at " + path);
    return fields;
}

}  // namespace

Answer get(Driver& driver, Arguments& arguments) {
    Json record;
    for (const Field& field : fieldsAt(driver, arguments.word("PATH"))) {
        // A field without a name means that the path leads to a single value, which is answered
        // bare instead of in a record.
        if (field.name.empty()) return toJson(field.get());
        record[field.name] = toJson(field.get());
    }
    return record;
}

Answer set(Driver& driver, Arguments& arguments) {
    const std::string path = arguments.word("PATH");
    const FieldValue value = parseValue(arguments.rest("the value"));
    // A copy, because the vector it comes from is gone at the end of this statement.
    const Field field = fieldsAt(driver, path).front();
    if (!field.name.empty()) throw std::runtime_error(path + " is not a single value");
    if (!field.set) throw std::runtime_error(path + " can only be read");
    if (!field.set(value)) throw std::runtime_error(path + " does not take that value");
    driver.game().stage().settle();
    return {};
}

Answer children(Driver& driver, Arguments& arguments) {
    // Made an array from the start, so that a clip with no named children answers [] and not null.
    Json names = Json::array();
    for (const auto& child : driver.clip(arguments.word("PATH")).children()) {
        if (!child->name().empty()) names.push_back(child->name());
    }
    return names;
}

Answer bounds(Driver& driver, Arguments& arguments) {
    const Clip& clip = driver.clip(arguments.word("PATH"));
    Rect box = clip.stageBounds();
    // A clip with nothing in it still has a place, so its own origin on the stage is put in the
    // box.
    if (box.empty()) box.include(clip.toStage({}));
    return Json{numberToJson(box.left), numberToJson(box.top), numberToJson(box.width()),
                numberToJson(box.height())};
}

Answer sounds(Driver& driver, Arguments&) {
    return Json(driver.platform().mixer().takeStarted());
}

}  // namespace torvane::commands
