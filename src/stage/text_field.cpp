/*
 * Sets a text into its box at the largest tried scale that fits, and draws, measures and hit-tests
 * the result. layout() does the work on demand and caches it; whatever changes the text or the
 * size must reset that cache. The drawing is in the units of the definition's box, so
 * drawingMatrix comes before the clip's own matrix wherever it is placed.
 */
#include "stage/text_field.h"

#include "stage/art_library.h"
#include "stage/definition.h"
#include "stage/fields.h"
#include "stage/stage.h"

namespace torvane {
namespace {

constexpr double shrinkStep = 0.94;
constexpr double smallestScale = 0.2;

/// From the top of the first line's capitals to the last baseline.
double heightOf(const TextBlock& block, const TextRequest& request) {
    // Three lines at size 20, line height 1.2 and capitals 14 high make 14 + 2 * 24 = 62.
    return block.capHeight + (block.lineCount - 1) * request.lineHeight * request.font.size;
}

/// Where the first baseline is anchored.
Point anchor(const TextBox& field, const TextBlock& block, const TextRequest& request) {
    // Relies on the order of the enumerators: Start, Middle and End become 0, 0.5 and 1.
    const auto share = [](auto alignment) { return static_cast<int>(alignment) / 2.0; };
    const Rect& box = field.box;
    return {
        box.left + box.width() * share(field.align),
        box.top + (box.height() - heightOf(block, request)) * share(field.verticalAlign) + block.capHeight};
}

}  // namespace

// Needs a definition with a text box, which Stage::instantiate() checks before it makes a
// TextField.
void TextField::onCreated() {
    text_ = definition().textBox->text;
}

void TextField::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layout_.reset();
}

double TextField::fontSize() const {
    return fontSize_.value_or(definition().textBox->font.size);
}

void TextField::setFontSize(double size) {
    if (size == fontSize()) return;
    fontSize_ = size;
    layout_.reset();
}

const TextField::Layout& TextField::layout() const {
    if (layout_) return *layout_;
    // The default layout has no drawing, and the callers that draw or measure ink test for that.
    if (text_.empty()) return layout_.emplace();

    const TextBox& field = *definition().textBox;
    TextRequest request{text_, field.font, field.align, field.box.width(), field.lineHeight};
    // Each try is typeset afresh, because smaller letters may break into other lines within the
    // same width. The scales run 1, 0.94, 0.8836 and so on; the first at or below smallestScale,
    // about 0.188, is taken even if the text still does not fit.
    for (double scale = 1;; scale *= shrinkStep) {
        request.font.size = fontSize() * scale;
        request.font.letterSpacing = field.font.letterSpacing * scale;
        TextBlock block = stage().library().typesetter().set(request);
        const bool fits =
            block.width <= field.box.width() + 0.01 && heightOf(block, request) <= field.box.height();
        if (!fits && scale > smallestScale) continue;

        const Point origin = anchor(field, block, request);
        Shape letters{std::make_shared<const Path>(std::move(block.outline)),
                      Matrix::translation(origin.x, origin.y), field.paint};
        auto drawing = std::make_shared<const Drawing>(std::vector<Drawing::Item>{std::move(letters)});
        return layout_.emplace(Layout{std::move(drawing), block.lineCount, block.width, scale});
    }
}

Rect TextField::ownBounds() const {
    return definition().drawingMatrix.map(definition().textBox->box);
}

Rect TextField::stageInkBounds() const {
    if (!layout().drawing) return {};
    return (stageMatrix() * definition().drawingMatrix).map(layout().drawing->bounds());
}

// The whole box counts, gaps between letters included, but an empty text catches nothing.
bool TextField::ownShapeCovers(Point local) const {
    return !text_.empty() && ownBounds().contains(local);
}

void TextField::drawOwn(DrawList& list, const Matrix& matrix, const ColorTransform& tint) const {
    if (layout().drawing)
        list.emplace_back(DrawArt{layout().drawing, matrix * definition().drawingMatrix, tint});
}

void TextField::expose(Fields& fields) {
    Clip::expose(fields);
    fields.add<std::string>(
        "text", [this] { return text_; }, [this](const std::string& text) { setText(text); });
}

}  // namespace torvane
