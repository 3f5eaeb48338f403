#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "stage/color.h"
#include "stage/path.h"

namespace torvane {

/// Colours are held beyond the first and the last stop.
struct Gradient {
    struct Stop {
        double offset;
        Color color;
    };
    enum class Kind { Linear, Radial };

    Kind kind = Kind::Linear;
    /// From the gradient's own space to the shape's path. In its own space a linear gradient runs from
    /// x = 0 to x = 1, and a radial one from the origin to the unit circle.
    Matrix matrix;
    std::vector<Stop> stops;

    Color colorAt(double offset) const;
};

/// A flat colour, or a gradient seen at the opacity `color.a`.
struct Paint {
    Color color;
    std::shared_ptr<const Gradient> gradient;

    Color colorAt(Point onPath) const;
};

struct Stroke {
    enum class Cap { Butt, Round, Square };
    enum class Join { Miter, Round, Bevel };

    double width = 1;
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    double miterLimit = 4;
    std::vector<double> dashes;
    double dashOffset = 0;

    bool operator==(const Stroke&) const = default;
};

/// One path, filled or (when it has a `stroke`) stroked.
struct Shape {
    std::shared_ptr<const Path> path;
    Matrix matrix;  ///< From the path to the drawing.
    Paint paint;
    FillRule fillRule = FillRule::NonZero;
    std::shared_ptr<const Stroke> stroke;
    Rect bounds;  ///< In the drawing.

    bool covers(Point inDrawing) const;
};

/// The area that a number of filled shapes cover between them, for cutting other art to.
struct Outline {
    Path path;
    FillRule rule = FillRule::NonZero;

    void add(const Shape& shape, const Matrix& matrix);
    bool contains(Point point) const { return path.contains(point, rule); }
};

/// Opens a group that lasts until its EndLayer, and is faded as one and cut to an outline.
struct BeginLayer {
    double opacity = 1;
    std::shared_ptr<const Path> clip;  ///< May be null. In the space of the list that holds the layer.
    FillRule clipRule = FillRule::NonZero;
    Rect bounds;  ///< Around everything that shows of the group, in that same space.

    bool lets(Point point) const { return !clip || clip->contains(point, clipRule); }
};

struct EndLayer {};

/// Vector art that never changes, back to front. Lettering is outlines like everything else.
class Drawing {
public:
    using Item = std::variant<Shape, BeginLayer, EndLayer>;

    /// Works out the `bounds` of the shapes and layers it is given.
    explicit Drawing(std::vector<Item> items);

    const std::vector<Item>& items() const { return items_; }
    const Rect& bounds() const { return bounds_; }

    /// Whether any shape lies under the point, however transparent.
    bool covers(Point point) const;

private:
    std::vector<Item> items_;
    Rect bounds_;
};

/// A decoded picture: rows from the top, premultiplied 0xAARRGGBB.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// The middle square of a picture, as much as a frame that it covers shows, made smaller if need be to at
/// most `side` pixels across; each pixel of the result is the average of those that it stands for.
Image squareOf(const Image& image, int side);

}  // namespace torvane
