/*
 * Turns the text of attributes into colours, matrices, points, boxes, tints and frame spans. Each
 * parser returns a complete value or throws a `SyntaxError`, so callers need no check for
 * half-read results. Larger forms are built from smaller ones: a list of spans from spans, and a
 * span from frame numbers.
 */
#include "stage/art/svg_values.h"

#include <charconv>
#include <cmath>

#include "stage/art/scanner.h"
#include "stage/numbers.h"

namespace torvane {
namespace {

// The name and the count together choose the form, so a known name with the wrong number of values
// falls through to the error.
Matrix transformStep(std::string_view name, const std::vector<double>& v) {
    const std::size_t count = v.size();
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation(v[0], count == 2 ? v[1] : 0);
    // With one number, `back` is that same number and the scaling is even.
    if (name == "scale" && (count == 1 || count == 2)) return Matrix::scaling(v[0], v.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
    if (name == "rotate" && count == 3) {
        // Read from the right: the centre moves to the origin, the turn happens there, and the
        // centre moves back.
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    }
    if (name == "skewX" && count == 1) return {.c = std::tan(toRadians(v[0]))};
    if (name == "skewY" && count == 1) return {.b = std::tan(toRadians(v[0]))};
    throw SyntaxError("there is no transform " + inQuotes(name) + " of " + std::to_string(count) +
                      " numbers");
}

std::vector<double> exactly(std::size_t count, std::string_view text) {
    std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != count) throw SyntaxError("expected " + std::to_string(count) + " numbers");
    return numbers;
}

}  // namespace

Color parseColor(std::string_view text) {
    std::uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    // The digits must reach the end of the text, so `#12g` is refused. The length is checked
    // separately below.
    const bool isHex = text.starts_with('#') && std::from_chars(text.data() + 1, end, digits, 16).ptr == end;
    if (isHex && text.size() == 7) return Color::fromRgb(digits);
    if (isHex && text.size() == 4)
        return Color::fromRgb(((digits & 0xf00) << 8 | (digits & 0xf0) << 4 | (digits & 0xf)) * 0x11);
    throw SyntaxError(inQuotes(text) + " is not #rgb or #rrggbb");
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    for (Scanner scanner(text); !scanner.atEnd();) {
        const std::string_view name = scanner.word();
        std::vector<double> values;
        scanner.expect('(');
        while (scanner.atNumber()) values.push_back(scanner.number());
        scanner.expect(')');
        // The last step written acts on a point first: `translate(10 0) scale(2)` takes x 3 to 16.
        matrix = matrix * transformStep(name, values);
    }
    return matrix;
}

double parseFraction(std::string_view text) {
    // Both `50%` and `0.5` give 0.5. The range is not limited here; `parseOpacity` and `opacityOf`
    // clamp for themselves.
    return text.ends_with('%') ? parseNumber(text.substr(0, text.size() - 1)) / 100 : parseNumber(text);
}

Point parsePoint(std::string_view text) {
    const auto numbers = exactly(2, text);
    return {numbers[0], numbers[1]};
}

Rect parseBox(std::string_view text) {
    const auto numbers = exactly(4, text);
    if (numbers[2] <= 0 || numbers[3] <= 0) throw SyntaxError("the width and the height must be above 0");
    return Rect::fromSize(numbers[0], numbers[1], numbers[2], numbers[3]);
}

bool parseYesNo(std::string_view text) {
    return parseChoice<bool>(text, {{"yes", true}, {"no", false}});
}

ColorTransform parseTint(std::string_view text) {
    const auto words = split(text);
    if (words.empty() || words.size() > 2) throw SyntaxError("expected one colour or two");
    const Color scale = parseColor(words[0]);
    const Color offset = words.size() == 2 ? parseColor(words[1]) : Color{};
    // The first colour gives the factors and the second the offsets. Alpha takes no part.
    return {scale.r, scale.g, scale.b, offset.r, offset.g, offset.b};
}

int parseFrame(std::string_view text) {
    // Text that is not a number becomes 0, which the range check below refuses along with a real
    // 0.
    const double frame = toNumber(text).value_or(0);
    // Staying below `FrameSpan::open` means that a written frame cannot be taken for an open end.
    if (frame < 1 || frame >= FrameSpan::open || frame != std::floor(frame)) {
        throw SyntaxError(inQuotes(text) + " is not a frame number");
    }
    return static_cast<int>(frame);
}

FrameSpan parseFrameSpan(std::string_view text) {
    const std::size_t dash = text.find('-');
    // Without a dash, `substr` takes the whole text, so `12` gives the span 12 to 12.
    const int first = parseFrame(text.substr(0, dash));
    if (dash == text.npos) return {first, first};
    // `12-` runs from frame 12 with no end.
    if (dash + 1 == text.size()) return {first, FrameSpan::open};

    const int last = parseFrame(text.substr(dash + 1));
    if (last < first) throw SyntaxError("the frames " + inQuotes(text) + " run backwards");
    return {first, last};
}

std::vector<FrameSpan> parseFrameSpans(std::string_view text) {
    std::vector<FrameSpan> spans;
    // `1-4, 9` gives the spans 1 to 4 and 9 to 9, kept in the order written, with no check for
    // overlap.
    for (const std::string_view word : split(text, " ,\t\r\n")) spans.push_back(parseFrameSpan(word));
    if (spans.empty()) throw SyntaxError("expected frame numbers");
    return spans;
}

}  // namespace torvane
