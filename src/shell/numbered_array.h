#pragma once

#include <array>
#include <cstddef>

namespace torvane {

/// An array indexed the way the game counts: from `First` to `Last`, by number or by enum. An index out
/// of range throws.
template <class T, int Last, int First = 1>
class NumberedArray {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    constexpr NumberedArray() = default;
    constexpr explicit NumberedArray(const T& each) { items_.fill(each); }

    template <class Index>
    constexpr T& operator[](Index index) {
        return items_.at(static_cast<std::size_t>(static_cast<int>(index) - First));
    }
    template <class Index>
    constexpr const T& operator[](Index index) const {
        return items_.at(static_cast<std::size_t>(static_cast<int>(index) - First));
    }

    constexpr auto begin() { return items_.begin(); }
    constexpr auto end() { return items_.end(); }
    constexpr auto begin() const { return items_.begin(); }
    constexpr auto end() const { return items_.end(); }

    bool operator==(const NumberedArray&) const = default;

private:
    std::array<T, Last - First + 1> items_{};
};

}  // namespace torvane
