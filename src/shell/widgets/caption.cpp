#include "shell/widgets/caption.h"

#include <algorithm>
#include <array>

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

    constexpr std::array fontSizes{20, 15, 12, 9};
    const int length = textLength(text);
    field.setFontSize(
        fontSizes.at(std::ranges::count_if(limits_, [length](int limit) { return length > limit; })));
}

}  // namespace torvane
