#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "stage/geometry.h"

namespace torvane {

/// The words of a command line, taken from left to right. `what` names a word in the std::runtime_error
/// that is thrown when it is missing or wrong.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string word(std::string_view what);
    int integer(std::string_view what, int least = std::numeric_limits<int>::min());
    Point point();
    /// All that is left, spaces included.
    std::string rest(std::string_view what);

    /// How many words are left.
    int count() const;

private:
    double coordinate(std::string_view what);

    std::string_view rest_;
};

}  // namespace torvane
