#pragma once

#include <limits>
#include <optional>

namespace torvane {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
    friend constexpr Point operator/(Point p, double divisor) { return {p.x / divisor, p.y / divisor}; }
    bool operator==(const Point&) const = default;
};

double distance(Point a, Point b);

/// An upright box. A default one is empty, and grows to hold what it is given.
struct Rect {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    static constexpr Rect fromSize(double x, double y, double width, double height) {
        return {x, y, x + width, y + height};
    }

    bool empty() const { return left > right || top > bottom; }
    double width() const { return empty() ? 0 : right - left; }
    double height() const { return empty() ? 0 : bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }

    Rect intersection(const Rect& other) const;
    Rect inflated(double margin) const;
    void include(Point p);
    void include(const Rect& other);

    bool operator==(const Rect&) const = default;
};

/// An affine map, in SVG's order: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect map(const Rect& box) const;

    /// Nothing when the map squashes the plane flat.
    std::optional<Matrix> inverse() const;

    /// `outer * inner` applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    bool operator==(const Matrix&) const = default;
};

/// A matrix as the parts that one animates. Angles are degrees, clockwise on screen.
struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double skew = 0;  ///< How far the y axis is turned beyond `rotation`.

    /// A mirror comes out as a negative scale on whichever axis needs the smaller turn.
    static Transform of(const Matrix& matrix);
    Matrix matrix() const;
};

}  // namespace torvane
