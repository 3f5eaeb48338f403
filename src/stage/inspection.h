#pragma once

#include <string_view>
#include <vector>

#include "stage/fields.h"

namespace torvane {

class Clip;

/// The fields at a dotted path below `root`, for the property inspector and the driver. The path goes
/// down through named children and ends in a field of the clip it has reached. One that names a single
/// value ("cnt.lvl.aa.win") gives one field with an empty name; one that names a record ("rd") or a clip
/// gives its fields, under the rest of their names; one that leads nowhere gives none.
std::vector<Field> inspect(Clip& root, std::string_view path);

std::string toText(const FieldValue& value);

}  // namespace torvane
