#include "shell/widgets/caption.h"

#include <algorithm>
#include <array>
#include <limits>

#include "shell/text/unicode.h"
#include "stage/fields.h"
#include "stage/text_field.h"

namespace torvane {

TextField& writeStyled(const Clip& owner, std::string_view path, int style, std::string_view text) {
    const auto field = [&](int which) -> TextField& {
        return owner.child<TextField>(replaceFirst(std::string(path), "*", which == 1 ? "1" : "2"));
    };
    TextField& written = field(style);
    if (TextField& twin = field(style == 1 ? 2 : 1); &twin != &written) twin.setText({});
    written.setText(text);
    return written;
}

void setAlike(std::span<TextField* const> captions) {
    double smallest = std::numeric_limits<double>::infinity();
    for (const TextField* caption : captions)
        if (!caption->text().empty())
            smallest = std::min(smallest, caption->fontSize() * caption->fitScale());
    for (TextField* caption : captions)
        if (!caption->text().empty()) caption->setFontSize(smallest);
}

void Caption::expose(Fields& fields) {
    fields.add("aa.txx", txx);
    fields.add("aa.txxSize", txxSize);
    fields.add("aa.uppercase", uppercase);
}

void CaptionView::show(const Clip& widget, const Caption& caption) {
    if (caption == shown_) return;
    shown_ = caption;

    const std::string text = caption.uppercase ? toUpper(caption.txx) : caption.txx;
    TextField& field = writeStyled(widget, "txx.txx_*", caption.txxSize, text);
    if (limits_.empty()) return;

    // The largest size at which the caption fits its box on one line, so that the buttons of a row read
    // alike; a caption too long for that is set by its length, and wraps or shrinks within the box.
    constexpr std::array fontSizes{20, 15, 12, 9};
    const int length = textLength(text);
    const auto bySize = static_cast<std::size_t>(
        std::ranges::count_if(limits_, [length](int limit) { return length > limit; }));
    for (std::size_t size = 0; size < bySize; ++size) {
        field.setFontSize(fontSizes.at(size));
        if (field.lineCount() == 1 && field.fitScale() == 1) return;
    }
    field.setFontSize(fontSizes.at(bySize));
}

}  // namespace torvane
