#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

/// A value that cannot be read. Whoever knows the file and the line turns it into an ArtError.
class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole text as a finite number.
std::optional<double> toNumber(std::string_view text);
/// The same, or a SyntaxError.
double parseNumber(std::string_view text);
std::vector<double> parseNumbers(std::string_view text);

/// The parts between any of the separators, leaving out empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");
std::string inQuotes(std::string_view text);

/// The value that a table of names gives for `word`.
template <class T>
T parseChoice(std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string known;
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    throw SyntaxError(inQuotes(word) + " is not one of " + known);
}

/// Reads SVG's packed lists, in which white space and commas are optional wherever they can be.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool atEnd();
    bool atNumber();
    double number();
    char character();
    /// A run of letters.
    std::string_view word();
    void expect(char wanted);

private:
    [[noreturn]] void fail(std::string_view wanted) const;

    std::string_view rest_;
};

}  // namespace torvane
