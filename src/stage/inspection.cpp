/*
 * Turns a dotted path into fields that can be read and set, by going down through named children
 * and matching the rest of the path against the names that a clip exposes.
 */
#include "stage/inspection.h"

#include <sstream>

#include "stage/clip.h"

namespace torvane {
namespace {

std::vector<Field> fieldsOf(Clip& clip, std::string_view path) {
    Fields fields;
    clip.expose(fields);

    // With its dot, "rd" does not match a field such as "rdx". An empty path has an empty prefix,
    // which fits every name.
    const std::string prefix = path.empty() ? "" : std::string(path) + '.';
    std::vector<Field> found;
    for (const Field& field : fields.all()) {
        if (field.name == path) return {{"", field.get, field.set}};
        if (field.name.starts_with(prefix))
            found.push_back({field.name.substr(prefix.size()), field.get, field.set});
    }
    return found;
}

}  // namespace

std::vector<Field> inspect(Clip& root, std::string_view path) {
    const std::size_t dot = path.find('.');
    if (Clip* child = root.find(path.substr(0, dot))) {
        auto found = inspect(*child, dot == path.npos ? "" : path.substr(dot + 1));
        if (!found.empty()) return found;
    }
    // Reached also when a child of that name yields nothing: the path may still name a field of
    // this clip.
    return fieldsOf(root, path);
}

std::string toText(const FieldValue& value) {
    std::ostringstream text;
    // Twelve digits hide rounding noise, so 0.1 + 0.2 reads 0.3. An unset value gives empty text.
    text.precision(12);
    if (const auto* number = std::get_if<double>(&value)) text << *number;
    if (const auto* truth = std::get_if<bool>(&value)) text << std::boolalpha << *truth;
    if (const auto* words = std::get_if<std::string>(&value)) text << *words;
    return text.str();
}

}  // namespace torvane
