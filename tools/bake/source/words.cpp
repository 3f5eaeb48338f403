/*
 * Splits a source line into words and hands them out through a cursor that moves only forward. The
 * typed readers build on word and toNumber, and every complaint goes through fail, which adds the
 * place of the line. Copying an object copies its cursor too, so a caller can read a copy and
 * leave the original where it was.
 */
#include "source/words.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace torvane::bake {

Words::Words(std::string place, const std::string& line) : place_(std::move(place)) {
    std::istringstream stream(line);
    // Only a # at the start of a word ends the line, so a note such as f#2 survives.
    for (std::string word; stream >> word && !word.starts_with('#');) words_.push_back(word);
}

std::string Words::word(std::string_view expected) {
    if (atEnd()) fail("expected " + std::string(expected));
    return words_[next_++];
}

double Words::number(std::string_view expected) {
    return toNumber(word(expected), expected);
}

double Words::positive(std::string_view expected) {
    const double value = number(expected);
    if (value <= 0) fail("expected " + std::string(expected) + " above 0");
    return value;
}

int Words::integer(std::string_view expected) {
    // Frames are converted before this check: 60f passes as 2, while 15f is 0.5 and fails.
    const double value = number(expected);
    if (value != std::floor(value)) fail("expected " + std::string(expected) + " without a fraction");
    return static_cast<int>(value);
}

double Words::numberOr(double fallback) {
    // The fallback serves only an ended line; a next word that is not a number is still a fault.
    return atEnd() ? fallback : number("a number");
}

bool Words::take(std::string_view keyword) {
    if (atEnd() || words_[next_] != keyword) return false;
    ++next_;
    return true;
}

std::vector<std::string> Words::takeRest() {
    std::vector<std::string> rest;
    while (!atEnd()) rest.push_back(words_[next_++]);
    return rest;
}

std::string Words::takeText() {
    std::string text;
    for (const auto& word : takeRest()) text += (text.empty() ? "" : " ") + word;
    return text;
}

std::vector<Words> Words::takeCells() {
    std::vector<Words> cells;
    // The words are joined again first, so a | needs no blanks around it. Empty groups are
    // dropped: "a 1 | | b" gives two cells, both with the place of this line.
    for (const auto& text : split(takeText(), '|')) {
        if (Words cell(place_, text); !cell.atEnd()) cells.push_back(std::move(cell));
    }
    return cells;
}

double Words::toNumber(std::string_view text, std::string_view expected) const {
    std::string_view digits = text;
    // from_chars does not accept a leading plus sign.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const bool inFrames = digits.ends_with('f');
    if (inFrames) digits.remove_suffix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    // The check of end refuses leftovers as in 3x, and isfinite refuses nan, which from_chars
    // would accept.
    if (error != std::errc() || end != digits.end() || !std::isfinite(value)) {
        fail("expected " + std::string(expected) + ", found '" + std::string(text) + "'");
    }
    return inFrames ? value / framesPerSecond : value;
}

void Words::expectEnd() const {
    if (!atEnd()) fail("unexpected '" + words_[next_] + "'");
}

void Words::fail(const std::string& problem) const {
    throw SourceError(place_, problem);
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Begins with one piece, so an empty text gives one empty piece and "a;;b" gives three.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace torvane::bake
