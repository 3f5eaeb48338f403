/*
 * Reads numbers, words and single characters from attribute text. The free functions handle a
 * whole text at once, while Scanner consumes its view from the front, skipping separators through
 * atEnd before each read. Results of split and word are views, valid only as long as the text they
 * came from.
 */
#include "stage/art/scanner.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace torvane {
namespace {

constexpr double largestNumber = 1e7;

/// Takes a number off the front of `text`.
std::optional<double> takeNumber(std::string_view& text) {
    // from_chars does not accept a leading plus, so it is stepped over here.
    const char* const first = text.data() + (text.starts_with('+') ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    // The negated comparison also refuses NaN, which from_chars can produce. On failure the text
    // is left as it was.
    if (error != std::errc{} || !(std::abs(value) <= largestNumber)) return std::nullopt;
    text.remove_prefix(end - text.data());
    return value;
}

}  // namespace

std::optional<double> toNumber(std::string_view text) {
    const auto value = takeNumber(text);
    // Anything left over makes the whole text invalid: "5px" leaves "px" and gives no number.
    return text.empty() ? value : std::nullopt;
}

double parseNumber(std::string_view text) {
    if (const auto value = toNumber(text)) return *value;
    throw SyntaxError(inQuotes(text) + " is not a number");
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (Scanner scanner(text); !scanner.atEnd();) numbers.push_back(scanner.number());
    return numbers;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last part end may be npos; substr then stops at the end of the text, and the
        // next search ends the loop.
        parts.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return parts;
}

std::string inQuotes(std::string_view text) {
    return '\'' + std::string(text) + '\'';
}

bool Scanner::atEnd() {
    // Does more than test: it drops leading white space and commas, so "1,,2" reads like "1 2".
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n,"), rest_.size()));
    return rest_.empty();
}

bool Scanner::atNumber() {
    return !atEnd() && std::string_view("+-.0123456789").find(rest_.front()) != std::string_view::npos;
}

double Scanner::number() {
    // Takes only as much as forms a number, so "10-5" gives 10 and then -5.
    const auto value = atNumber() ? takeNumber(rest_) : std::nullopt;
    if (!value) fail("a number");
    return *value;
}

char Scanner::character() {
    if (atEnd()) fail("more");
    const char first = rest_.front();
    rest_.remove_prefix(1);
    return first;
}

// Returns an empty word, and consumes nothing, when the next character is not a letter.
std::string_view Scanner::word() {
    if (atEnd()) fail("a word");
    std::size_t length = 0;
    while (length < rest_.size() && std::isalpha(static_cast<unsigned char>(rest_[length]))) ++length;
    const std::string_view letters = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return letters;
}

void Scanner::expect(char wanted) {
    if (atEnd() || rest_.front() != wanted) fail(inQuotes({&wanted, 1}));
    rest_.remove_prefix(1);
}

void Scanner::fail(std::string_view wanted) const {
    throw SyntaxError("expected " + std::string(wanted) +
                      (rest_.empty() ? " at the end" : " at " + inQuotes(rest_.substr(0, 20))));
}

}  // namespace torvane
