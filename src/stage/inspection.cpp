#include "stage/inspection.h"

#include "stage/clip.h"

namespace torvane {
namespace {

std::vector<Field> fieldsOf(Clip& clip, std::string_view path) {
    Fields fields;
    clip.expose(fields);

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
    return fieldsOf(root, path);
}

}  // namespace torvane
