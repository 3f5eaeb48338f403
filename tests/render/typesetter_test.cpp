#include <gtest/gtest.h>

#include "render/pango_typesetter.h"

namespace torvane {
namespace {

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

}  // namespace
}  // namespace torvane
