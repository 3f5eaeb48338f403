#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/drawing.h"
#include "stage/timeline.h"
#include "stage/typesetter.h"

namespace torvane {

struct Definition;

struct FrameSpan {
    static constexpr int open = 1'000'000;  ///< As `last`: to the end, however long that is.

    int first = 1;
    int last = open;
};

/// A child that a clip has on some of its frames.
struct Placement {
    std::string name;
    std::shared_ptr<const Definition> definition;
    Matrix matrix;
    double opacity = 1;  ///< Of the plain groups around it.
    std::vector<FrameSpan> frames{FrameSpan{}};
    std::string joint;  ///< The sibling it hangs from, if any.
    std::string mask;   ///< The sibling it is cut to, if any.

    bool isOn(int frame) const {
        return std::ranges::any_of(
            frames, [frame](FrameSpan span) { return frame >= span.first && frame <= span.last; });
    }
};

struct TextBox {
    enum class Align { Top, Middle, Bottom };

    Rect box;
    Font font;
    Paint paint;
    TextAlign align = TextAlign::Start;
    Align verticalAlign = Align::Middle;
    double lineHeight = 1.2;
    std::string text;
};

/// Compiled art: everything that the instances of one clip have in common.
struct Definition {
    std::string symbol;           ///< The name that its class is bound to; may be empty.
    std::string source;           ///< File and line, for messages.
    std::optional<Rect> viewBox;  ///< Of a whole file.

    std::shared_ptr<const Drawing> drawing;  ///< Beneath the children; may be null.
    Matrix drawingMatrix;
    std::optional<TextBox> textBox;
    std::shared_ptr<const Outline> cut;  ///< May be null.
    std::vector<Placement> placements;
    std::shared_ptr<const Timeline> timeline = std::make_shared<const Timeline>();
    /// Whether a child, or a child of one that has no clock, shows this clip's frame.
    bool hasSyncedParts = false;

    double alpha = 1;
    ColorTransform tint;
    bool hidden = false;
    bool passThrough = false;
};

}  // namespace torvane
