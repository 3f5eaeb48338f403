/*
 * Takes a command line apart from the left. What is left is always kept trimmed, so it is either
 * empty or starts with a word, and each method that takes something relies on that.
 */
#include "drive/arguments.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/parse_number.h"

namespace torvane {
namespace {

constexpr std::string_view blanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

[[noreturn]] void fail(std::string_view what, const std::string& complaint) {
    throw std::runtime_error(std::string(what) + " " + complaint);
}

}  // namespace

// Keeps a view and no copy: the line must outlive this object and its copies.
Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

std::string Arguments::word(std::string_view what) {
    if (rest_.empty()) fail(what, "is missing");
    // For the last word no blank is found, and `substr` then takes all that is left.
    const std::string_view first = rest_.substr(0, rest_.find_first_of(blanks));
    rest_ = trimmed(rest_.substr(first.size()));
    return std::string(first);
}

int Arguments::integer(std::string_view what, int least) {
    const auto number = parseNumber<int>(word(what));
    if (!number) fail(what, "must be a whole number");
    if (*number < least) fail(what, "must be at least " + std::to_string(least));
    return *number;
}

Point Arguments::point() {
    // Braces evaluate from left to right, so X is taken before Y.
    return {coordinate("X"), coordinate("Y")};
}

std::string Arguments::rest(std::string_view what) {
    if (rest_.empty()) fail(what, "is missing");
    return std::string(std::exchange(rest_, {}));
}

int Arguments::count() const {
    int words = 0;
    // Works on a copy, so counting takes nothing away.
    for (Arguments left = *this; !left.rest_.empty(); left.word("")) ++words;
    return words;
}

double Arguments::coordinate(std::string_view what) {
    constexpr double farthest = 1e6;
    const auto number = parseNumber<double>(word(what));
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!number || !(std::abs(*number) <= farthest)) fail(what, "must be a number within reach of the stage");
    return *number;
}

}  // namespace torvane
