#pragma once

#include <string>
#include <string_view>

#include "shell/numbered_array.h"
#include "stage/clip.h"
#include "stage/fields.h"

/// Offers each of the listed variables under its own name. A Point `aim` answers to aimX and aimY, and a
/// NumberedArray `done` to done_1, done_2 and so on.
#define EXPOSE_FIELDS(fields, ...) ::torvane::field_list::addAll(fields, #__VA_ARGS__, __VA_ARGS__)

namespace torvane::field_list {

template <class T>
void add(Fields& fields, const std::string& name, T& value) {
    fields.add(name, value);
}

inline void add(Fields& fields, const std::string& name, Point& point) {
    fields.add(name + 'X', point.x);
    fields.add(name + 'Y', point.y);
}

template <class T, int Last>
void add(Fields& fields, const std::string& name, NumberedArray<T, Last>& family) {
    for (int number = 1; number <= Last; ++number) fields.add(numbered(name, number), family[number]);
}

/// Takes the first name off a list such as "a, b, c".
inline std::string takeName(std::string_view& names) {
    const std::string name(names.substr(0, names.find(',')));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

template <class... Values>
void addAll(Fields& fields, std::string_view names, Values&... values) {
    (add(fields, takeName(names), values), ...);
}

}  // namespace torvane::field_list
