#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/path.h"

namespace torvane {

enum class TextAlign { Start, Middle, End };

struct Font {
    std::string family = "Roboto Condensed";
    double size = 16;  ///< The em, in drawing units.
    bool bold = false;
    bool italic = false;
    double letterSpacing = 0;

    bool operator==(const Font&) const = default;
};

struct TextRequest {
    std::string_view text;  ///< UTF-8; a line feed starts a new line.
    Font font;
    TextAlign align = TextAlign::Start;
    /// Lines break between words (and between Chinese characters, never before closing punctuation nor
    /// after opening punctuation; Korean only at spaces) to stay within it. Wrapped lines come out balanced:
    /// as narrow as they can be in as many lines, so that no last line holds a lone word. A word that is
    /// wider on its own stays whole, and shows in the block's width.
    std::optional<double> wrapWidth;
    double lineHeight = 1.2;  ///< From baseline to baseline, in ems.
};

/// Text as outlines. The first baseline is y = 0; each line starts, centres or ends on x = 0.
struct TextBlock {
    Path outline;
    int lineCount = 0;
    double width = 0;                     ///< The advance of the widest line.
    double capHeight = 0;                 ///< Of the requested font.
    int missingGlyphs = 0;                ///< Characters that no font has.
    std::vector<std::size_t> lineStarts;  ///< Byte offsets into the text.
};

/// Turns text into outlines, taking characters that the font lacks from fallback fonts.
class Typesetter {
public:
    virtual ~Typesetter() = default;
    virtual TextBlock set(const TextRequest& request) = 0;
};

}  // namespace torvane
