#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace torvane {

/// Nothing (an unset value), a number, a truth value or a text.
using FieldValue = std::variant<std::monostate, double, bool, std::string>;

struct Field {
    std::string name;
    std::function<FieldValue()> get;
    /// Returns whether it took the value. Empty for a field that can only be read.
    std::function<bool(const FieldValue&)> set;
};

/// Collects the values that a clip offers to the inspector and the driver, under dotted names.
class Fields {
public:
    /// Offers a number, enum, text, or an optional of one. A bool is a flag: 1 for no and 2 for yes.
    template <class T>
    void add(std::string name, T& value) {
        add({std::move(name), [&value] { return read(value); },
             [&value](const FieldValue& from) { return write(value, from); }});
    }

    /// Offers a value that is reached through functions. T is one of FieldValue's types.
    template <class T>
    void add(std::string name, std::function<T()> get, std::function<void(T)> set) {
        add({std::move(name), get, [set](const FieldValue& from) {
                 const T* given = std::get_if<T>(&from);
                 if (given) set(*given);
                 return given != nullptr;
             }});
    }

    void add(Field field) { all_.push_back(std::move(field)); }
    const std::vector<Field>& all() const { return all_; }

private:
    template <class T>
    static FieldValue read(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? 2.0 : 1.0;
        } else {
            return static_cast<double>(value);
        }
    }

    template <class T>
    static FieldValue read(const std::optional<T>& value) {
        return value ? read(*value) : FieldValue{};
    }

    template <class T>
    static bool write(T& value, const FieldValue& from) {
        using Given = std::conditional_t<std::is_same_v<T, std::string>, std::string, double>;
        const Given* given = std::get_if<Given>(&from);
        if (!given) return false;
        if constexpr (std::is_same_v<T, Given>) {
            value = *given;
        } else if constexpr (std::is_same_v<T, bool>) {
            value = *given == 2;
        } else {
            if (!(*given > -2e9 && *given < 2e9)) return false;
            value = static_cast<T>(*given);
        }
        return true;
    }

    template <class T>
    static bool write(std::optional<T>& value, const FieldValue& from) {
        T given{};
        const bool unset = std::holds_alternative<std::monostate>(from);
        if (!unset && !write(given, from)) return false;
        value = unset ? std::nullopt : std::optional(given);
        return true;
    }

    std::vector<Field> all_;
};

}  // namespace torvane
