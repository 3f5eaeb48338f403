/*
 * Sets short texts with PangoTypesetter and checks the TextBlock that comes back: where the
 * outline lies, where lines break, which letters get a shape and how wrapped lines are balanced.
 * The balancing test cuts the source text at the byte offsets in lineStarts and counts the
 * characters of the last piece, so it judges the words shown on a line and not only its width.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "render/pango_typesetter.h"

namespace torvane {
namespace {

// The anchor is the origin and the first baseline lies on y = 0, so the capitals reach up to minus
// the cap height. The second baseline is 1.5 x 100 = 150 lower, and H has nothing below its
// baseline, so the outline ends there. End alignment puts the text to the left of x = 0.
TEST(Typesetter, PlacesLinesAboutTheAnchor) {
    PangoTypesetter typesetter;
    const TextBlock block = typesetter.set(
        {.text = "HH\nHHHH", .font = {.size = 100}, .align = TextAlign::End, .lineHeight = 1.5});
    const Rect bounds = block.outline.bounds();
    EXPECT_EQ(block.lineCount, 2);
    EXPECT_NEAR(block.capHeight, 71, 1);
    EXPECT_NEAR(bounds.top, -block.capHeight, 0.1);
    EXPECT_NEAR(bounds.bottom, 150, 0.1);
    EXPECT_NEAR(bounds.left, -block.width, 10);
    EXPECT_NEAR(bounds.right, 0, 10);
}

TEST(Typesetter, WrapsBetweenWordsAndBetweenIdeographs) {
    struct Case {
        const char* text;
        int lines;
        bool fits;
    };
    PangoTypesetter typesetter;
    // The long German word has no place to break, so it stays whole and overruns the 85. The
    // ideographs wrap without a single space. The byte \xff is not valid UTF-8 and must still give
    // a line.
    for (const auto& [text, lines, fits] : {Case{"hold", 1, true},
                                            {"hold your breath and fire", 3, true},
                                            {"Scharfschützengewehr", 1, false},
                                            {"屏住呼吸然后开火", 2, true},
                                            {"bad \xff", 1, true}}) {
        const TextBlock block = typesetter.set({.text = text, .font = {.size = 20}, .wrapWidth = 85});
        EXPECT_EQ(block.lineCount, lines) << text;
        EXPECT_EQ(block.width <= 85, fits) << text;
    }
}

TEST(Typesetter, FindsEveryScriptForBothFonts) {
    PangoTypesetter typesetter;
    for (const char* family : {"Bebas Neue", "Roboto Condensed"}) {
        for (const char* letter : {"Ж", "ğ", "狙", "ス", "한"}) {
            const TextBlock block =
                typesetter.set({.text = letter, .font = {.family = family, .size = 20, .bold = true}});
            EXPECT_GT(block.outline.bounds().height(), 10) << family << ' ' << letter;
        }
    }
}

// Line starts are byte offsets, so a line runs to the next start and the last one to the end of
// the text. The separator stays with the line before it: "ab cd" with starts 0 and 3 gives "ab "
// and "cd".
std::vector<std::string> linesOf(std::string_view text, const TextBlock& block) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < block.lineStarts.size(); ++i) {
        const std::size_t end = i + 1 < block.lineStarts.size() ? block.lineStarts[i + 1] : text.size();
        lines.emplace_back(text.substr(block.lineStarts[i], end - block.lineStarts[i]));
    }
    return lines;
}

// Skips UTF-8 continuation bytes, which have the bit pattern 10xxxxxx, so "Же" is four bytes but
// counts as two.
std::ptrdiff_t charactersIn(std::string_view text) {
    return std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; });
}

TEST(Typesetter, BalancesWrappedLinesSoThatNoneEndsOnALoneWord) {
    struct Case {
        const char* text;
        double width;
        int lines;
    };
    PangoTypesetter typesetter;
    for (const auto& [text, width, lines] :
         {Case{"All your current progression will be erased. Are you sure?", 420, 2},
          {"Like our page and the squad gets a bonus.", 300, 2},
          {"Расскажи, как тебе Torvane, и возьми это за труды.", 400, 2},
          {"说说你对托维恩的看法，并收下这份谢礼。激励。", 425, 2},
          {"One line\nand a second that wraps before its end", 290, 3}}) {
        const TextBlock block = typesetter.set({.text = text, .font = {.size = 20}, .wrapWidth = width});
        const auto shown = linesOf(text, block);
        ASSERT_EQ(block.lineCount, lines) << text;
        EXPECT_GT(charactersIn(shown.back()), 8) << text << ": \"" << shown.back() << '"';
        EXPECT_LE(block.width, width) << text;
    }
}

}  // namespace
}  // namespace torvane
