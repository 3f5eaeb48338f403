/*
 * Does the arithmetic of points, upright boxes and affine maps. A box is empty when its edges are
 * crossed, while one of zero size still holds a point. Transform::of takes a map apart into scales
 * and angles, and Transform::matrix rebuilds the same map from them, up to rounding.
 */
#include "stage/geometry.h"

#include <algorithm>
#include <cmath>

#include "stage/numbers.h"

namespace torvane {

double distance(Point a, Point b) {
    const Point span = b - a;
    return std::sqrt(span.x * span.x + span.y * span.y);
}

Rect Rect::intersection(const Rect& other) const {
    const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                      std::min(bottom, other.bottom)};
    // Boxes that miss each other give the default empty box, not one with crossed finite edges.
    // Boxes that only touch share a box without width or height, which is not empty.
    return common.empty() ? Rect{} : common;
}

Rect Rect::inflated(double margin) const {
    return empty() ? *this : Rect{left - margin, top - margin, right + margin, bottom + margin};
}

void Rect::include(Point p) {
    include(Rect{p.x, p.y, p.x, p.y});
}

void Rect::include(const Rect& other) {
    if (other.empty()) return;
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

Matrix Matrix::rotation(double degrees) {
    return Transform{.rotation = degrees}.matrix();
}

Rect Matrix::map(const Rect& box) const {
    Rect mapped;
    // A default box has infinite corners, and an infinity times a zero factor would be not a
    // number.
    if (box.empty()) return mapped;
    for (const double x : {box.left, box.right}) {
        for (const double y : {box.top, box.bottom}) mapped.include(map(Point{x, y}));
    }
    return mapped;
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::of(const Matrix& m) {
    Transform parts{m.tx, m.ty, distance({}, {m.a, m.b}), distance({}, {m.c, m.d})};
    // Lengths cannot show a mirror, but the determinant does. {-1, 0, 0, 1} has a < 0, so scaleX
    // becomes -1 and the rotation 0; flipping scaleY would have needed a turn of 180.
    if (m.a * m.d - m.b * m.c < 0) (m.a < 0 ? parts.scaleX : parts.scaleY) *= -1;

    const double signX = std::copysign(1, parts.scaleX);
    const double signY = std::copysign(1, parts.scaleY);
    parts.rotation = toDegrees(std::atan2(m.b * signX, m.a * signX)) + 0.0;  // Never -0.
    const double skew =
        std::remainder(toDegrees(std::atan2(-m.c * signY, m.d * signY)) - parts.rotation, 360);
    // Rounding noise becomes an exact 0, which the short way through matrix() tests for.
    parts.skew = std::abs(skew) < 1e-9 ? 0 : skew;
    return parts;
}

Matrix Transform::matrix() const {
    if (rotation == 0 && skew == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double xAxis = toRadians(rotation);
    const double yAxis = toRadians(rotation + skew);
    return {scaleX * std::cos(xAxis),
            scaleX * std::sin(xAxis),
            -scaleY * std::sin(yAxis),
            scaleY * std::cos(yAxis),
            x,
            y};
}

}  // namespace torvane
