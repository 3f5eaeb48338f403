#pragma once

#include "stage/art/art_files.h"
#include "stage/drawing.h"
#include "stage/typesetter.h"

namespace torvane {

/// What a fill or a stroke is painted with.
struct Ink {
    enum class Kind { None, Flat, Current, Gradient };

    Kind kind = Kind::None;
    Color color;
    Element gradient;
    double opacity = 1;

    bool operator==(const Ink&) const = default;
};

/// The presentation attributes that an element hands down to those inside it, and to what it uses.
struct Style {
    Color current;
    Ink fill{Ink::Kind::Flat};
    Ink outline;
    FillRule fillRule = FillRule::NonZero;
    Stroke stroke;
    Font font;
    TextAlign align = TextAlign::Start;

    /// This style with the element's own attributes on top. An attribute that the game does not know is
    /// an error here.
    Style with(const Element& element) const;
    /// The style that an element inherits where it stands in its file.
    static Style around(const Element& element);

    /// `ink`, for a shape with these bounds.
    Paint paint(const Ink& ink, const Rect& bounds) const;
    Font shownFont() const;

    bool operator==(const Style&) const = default;

private:
    /// Art from another file keeps the typeface that its own file's `svg` element names.
    void takeTypefaceOfTarget(const Element& use);
};

}  // namespace torvane
