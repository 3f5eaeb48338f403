#pragma once

#include <optional>
#include <string>

#include "stage/clip.h"
#include "stage/typesetter.h"

namespace torvane {

/// Text in a box. It wraps when the box has room for more lines, and shrinks until it fits.
class TextField final : public Clip {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    /// The size asked for; see fitScale() for the size shown.
    double fontSize() const;
    void setFontSize(double size);

    int lineCount() const { return layout().lineCount; }
    double textWidth() const { return layout().width; }
    /// How far the text had to shrink: 1 when it fits as it is.
    double fitScale() const { return layout().scale; }
    /// Where its letters are drawn on the stage: empty when it has none.
    Rect stageInkBounds() const;

    void expose(Fields& fields) override;

private:
    struct Layout {
        std::shared_ptr<const Drawing> drawing;
        int lineCount = 0;
        double width = 0;
        double scale = 1;
    };

    void onCreated() override;
    Rect ownBounds() const override;
    bool ownShapeCovers(Point local) const override;
    void drawOwn(DrawList& list, const Matrix& matrix, const ColorTransform& tint) const override;

    /// Made on first use, so that a text which nobody sees or measures costs nothing.
    const Layout& layout() const;

    std::string text_;
    std::optional<double> fontSize_;
    mutable std::optional<Layout> layout_;
};

}  // namespace torvane
