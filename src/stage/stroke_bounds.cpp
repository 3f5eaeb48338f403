/*
 * Finds the box of a stroke by widening the path's own bounds, then adding the tips of mitred
 * joins. The walk over the path hands each join to miterTip(), which works in path units; only the
 * finished tip is mapped by the matrix.
 */
#include "stage/stroke_bounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace torvane {
namespace {

/// Calls `visit(before, corner, after)` wherever two segments meet, with a point on the tangent of each.
void forEachJoin(const Path& path, auto visit) {
    const Point* next = path.points().data();
    Point first;
    Point pen;
    Point afterFirst;
    std::optional<Point> before;
    // Skips points that repeat the pen, which have no direction and would make miterTip() divide
    // by zero. The result tells whether the pen moved.
    const auto passThrough = [&](Point point, bool fromCorner) {
        if (point == pen) return false;
        if (!before) afterFirst = point;
        if (before && fromCorner) visit(*before, pen, point);
        before = std::exchange(pen, point);
        return true;
    };
    for (const Path::Verb verb : path.verbs()) {
        if (verb == Path::Verb::Move) {
            first = pen = *next++;
            before.reset();
        } else if (verb == Path::Verb::Close) {
            passThrough(first, true);
            // The closing line has brought the pen back to the start, so the last join lies
            // between the path's two ends.
            if (before) visit(*before, first, afterFirst);
            before.reset();
        } else {
            // Only a cubic's first distinct point leaves a corner; its later control points merely
            // update the tangent.
            bool moved = false;
            for (int left = verb == Path::Verb::Cubic ? 3 : 1; left > 0; --left)
                moved |= passThrough(*next++, !moved);
        }
    }
}

/// Nothing where the join is straight, or so sharp that it is bevelled.
std::optional<Point> miterTip(Point before, Point corner, Point after, const Stroke& stroke) {
    const Point in = (corner - before) / distance(before, corner);
    const Point out = (after - corner) / distance(corner, after);
    // A right-angled turn gives 0.707, so at width 2 the tip lies 1.414 from the corner. A full
    // reversal gives 0 and leaves below, before the division.
    const double halfSine = distance({}, in + out) / 2;
    if (in == out || halfSine * stroke.miterLimit < 1) return {};
    return corner + (in - out) * (stroke.width / 2 / halfSine / distance(in, out));
}

}  // namespace

Rect strokeBounds(const Path& path, const Stroke& stroke, const Matrix& matrix) {
    const double scale = std::max(std::hypot(matrix.a, matrix.c), std::hypot(matrix.b, matrix.d));
    // A square cap's corner is √2 times as far out as its side: 7.07 instead of 5 at width 10.
    const double reach = stroke.width / 2 * (stroke.cap == Stroke::Cap::Square ? std::numbers::sqrt2 : 1);
    Rect box = path.bounds(matrix).inflated(reach * scale);
    if (stroke.join != Stroke::Join::Miter) return box;
    forEachJoin(path, [&](Point before, Point corner, Point after) {
        if (const auto tip = miterTip(before, corner, after, stroke)) box.include(matrix.map(*tip));
    });
    return box;
}

}  // namespace torvane
