#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace torvane::bake {

/// Durations written with an `f` count game frames.
inline constexpr double framesPerSecond = 30;

/// A fault in a source file. Its message reads "file:line: what is wrong".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& problem)
        : std::runtime_error(place + ": " + problem) {}
};

/// The words of one source line, taken from left to right. Whatever does not fit is a SourceError.
class Words {
public:
    /// `place` is "file:line". A word that starts with `#` begins a comment.
    Words(std::string place, const std::string& line);

    const std::string& place() const { return place_; }
    bool atEnd() const { return next_ == words_.size(); }

    std::string word(std::string_view expected);
    double number(std::string_view expected);
    double positive(std::string_view expected);
    int integer(std::string_view expected);
    double numberOr(double fallback);

    /// Takes the next word if it is `keyword`.
    bool take(std::string_view keyword);
    std::vector<std::string> takeRest();
    std::string takeText();
    /// Takes the rest of the line as the groups of words between `|` signs.
    std::vector<Words> takeCells();

    /// Reads a piece of one of this line's words as a number.
    double toNumber(std::string_view text, std::string_view expected) const;
    void expectEnd() const;
    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::string place_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

std::vector<std::string> split(std::string_view text, char separator);

}  // namespace torvane::bake
