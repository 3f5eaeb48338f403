/*
 * Keeps an outline as a list of verbs beside a list of points, and answers questions about its
 * shape. The two lists are walked in step, so each verb must have exactly the points that it
 * takes. Questions about the filled area go through forEachSegment, which cuts curves into
 * straight pieces and closes open figures; the distance test takes the same walk but leaves them
 * open. Bounds come from the curves themselves, not from the pieces.
 */
#include "stage/path.h"

#include <algorithm>
#include <cmath>

namespace torvane {
namespace {

constexpr int segmentsPerCurve = 16;

Point pointOnCurve(Point start, const Point* controls, double t) {
    const double u = 1 - t;
    return start * (u * u * u) + controls[0] * (3 * u * u * t) + controls[1] * (3 * u * t * t) +
           controls[2] * (t * t * t);
}

/// The points where a curve turns back along either axis: the roots of its derivative.
void includeTurningPoints(Rect& box, Point start, const Point* controls) {
    for (const auto axis : {&Point::x, &Point::y}) {
        // The derivative, divided by 3, is a t^2 + 2 b t + c.
        const double a = (controls[2] - start + (controls[0] - controls[1]) * 3).*axis;
        const double b = (start - controls[0] * 2 + controls[1]).*axis;
        const double c = (controls[0] - start).*axis;
        // Giving the square root the sign of b keeps the two from cancelling. For a start of 0 and
        // controls 1, 1, 0, a = 0, b = -1, c = 1 and q = 2: q / a is infinite, and c / q = 0.5 is
        // the turning point, at 0.75.
        const double q = -(b + std::copysign(std::sqrt(b * b - a * c), b));
        // A missing root comes out as infinity or not a number, and fails the test.
        for (const double t : {q / a, c / q}) {
            if (t > 0 && t < 1) box.include(pointOnCurve(start, controls, t));
        }
    }
}

// Whether a figure that has no Close gets the straight edge back to its start, as filling needs.
enum class OpenEnds { Leave, Join };

/// Calls `visit(from, to)` for each straight piece of the flattened path.
template <class Visit>
void forEachSegment(const Path& path, OpenEnds openEnds, Visit visit) {
    Point first;
    Point pen;
    const auto lineTo = [&](Point to) {
        visit(pen, to);
        pen = to;
    };
    const auto endFigure = [&] {
        if (openEnds == OpenEnds::Join && pen != first) lineTo(first);
    };

    const Point* next = path.points().data();
    for (const Path::Verb verb : path.verbs()) {
        if (verb == Path::Verb::Move) {
            endFigure();
            first = pen = *next++;
        } else if (verb == Path::Verb::Line) {
            lineTo(*next++);
        } else if (verb == Path::Verb::Cubic) {
            // Kept apart because lineTo moves the pen while the curve is still being worked out.
            const Point start = pen;
            for (int i = 1; i <= segmentsPerCurve; ++i)
                lineTo(pointOnCurve(start, next, 1.0 * i / segmentsPerCurve));
            next += 3;
        } else {
            lineTo(first);
        }
    }
    endFigure();
}

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

double distanceToSegment(Point point, Point from, Point to) {
    const Point span = to - from;
    const Point offset = point - from;
    const double lengthSquared = span.x * span.x + span.y * span.y;
    // A segment of no length would give 0 / 0; its start is then the nearest point.
    const double along = lengthSquared > 0 ? (offset.x * span.x + offset.y * span.y) / lengthSquared : 0;
    return distance(point, from + span * std::clamp(along, 0.0, 1.0));
}

}  // namespace

Path Path::rectangle(const Rect& box) {
    Path path;
    path.moveTo({box.left, box.top});
    path.lineTo({box.right, box.top});
    path.lineTo({box.right, box.bottom});
    path.lineTo({box.left, box.bottom});
    path.close();
    return path;
}

void Path::moveTo(Point to) {
    verbs_.push_back(Verb::Move);
    points_.push_back(to);
}

void Path::lineTo(Point to) {
    verbs_.push_back(Verb::Line);
    points_.push_back(to);
}

void Path::cubicTo(Point control1, Point control2, Point to) {
    verbs_.push_back(Verb::Cubic);
    points_.insert(points_.end(), {control1, control2, to});
}

void Path::close() {
    verbs_.push_back(Verb::Close);
}

void Path::append(const Path& other, const Matrix& matrix) {
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    for (const Point point : other.points_) points_.push_back(matrix.map(point));
}

// Read from the end, a figure's last drawing verb opens the new figure and its Move closes it.
// Move, Line, Line, Close over A, B, C gives the same verbs over C, B, A. An open figure comes out
// closed.
Path Path::reversed() const {
    Path backwards;
    backwards.points_.assign(points_.rbegin(), points_.rend());
    bool inFigure = false;
    for (auto verb = verbs_.rbegin(); verb != verbs_.rend(); ++verb) {
        if (*verb == Verb::Close) continue;
        if (!inFigure) backwards.verbs_.push_back(Verb::Move);
        inFigure = *verb != Verb::Move;
        backwards.verbs_.push_back(inFigure ? *verb : Verb::Close);
    }
    return backwards;
}

std::vector<Path> Path::figures() const {
    std::vector<Path> figures;
    const Point* next = points_.data();
    for (const Verb verb : verbs_) {
        if (verb == Verb::Move || figures.empty()) {
            figures.emplace_back();
        } else if (figures.back().verbs_.back() == Verb::Close) {
            // Drawing on after a Close starts from the closed figure's first point, so the new
            // figure needs a Move there. The point is copied because emplace_back may relocate the
            // figures.
            const Point start = figures.back().points_.front();
            figures.emplace_back().moveTo(start);
        }
        Path& figure = figures.back();
        figure.verbs_.push_back(verb);
        const int count = verb == Verb::Cubic ? 3 : verb == Verb::Close ? 0 : 1;
        figure.points_.insert(figure.points_.end(), next, next + count);
        next += count;
    }
    return figures;
}

Rect Path::bounds(const Matrix& matrix) const {
    Rect box;
    const Point* next = points_.data();
    Point first;
    Point pen;
    for (const Verb verb : verbs_) {
        if (verb == Verb::Move) first = matrix.map(*next++);
        if (verb == Verb::Close) box.include(first);
        if (verb == Verb::Move || verb == Verb::Close) {
            pen = first;
            continue;
        }
        if (verb == Verb::Cubic) {
            // Mapped before the turning points are sought, because a rotated curve reaches
            // furthest at other places than the upright one.
            const Point controls[] = {matrix.map(next[0]), matrix.map(next[1]), matrix.map(next[2])};
            includeTurningPoints(box, pen, controls);
            next += 2;
        }
        // The pen's place counts only once something is drawn from it, so a lone Move does not
        // widen the box.
        box.include(pen);
        pen = matrix.map(*next++);
        box.include(pen);
    }
    return box;
}

// Sums the signed triangles between the origin and each piece. A rectangle of 2 by 3 gives 6 and
// its reverse -6, so figures that run opposite ways subtract.
double Path::signedArea() const {
    double area = 0;
    forEachSegment(*this, OpenEnds::Join, [&](Point from, Point to) { area += cross(from, to) / 2; });
    return area;
}

bool Path::contains(Point point, FillRule rule) const {
    int winding = 0;
    forEachSegment(*this, OpenEnds::Join, [&](Point from, Point to) {
        // Counts the pieces that pass the point's level to the right of it. An end exactly on that
        // level counts as above it, so a corner where two pieces meet is not counted twice, and
        // level pieces drop out.
        const bool downwards = from.y <= point.y;
        if (downwards == (to.y <= point.y)) return;
        const double side = cross(to - from, point - from);
        if (downwards ? side > 0 : side < 0) winding += downwards ? 1 : -1;
    });
    // Within two nested squares that run the same way the winding is 2, which is inside for
    // NonZero and outside for EvenOdd.
    return rule == FillRule::NonZero ? winding != 0 : winding % 2 != 0;
}

std::vector<double> Path::crossingsAt(double y) const {
    std::vector<double> crossings;
    forEachSegment(*this, OpenEnds::Join, [&](Point from, Point to) {
        // The two ends lie on different sides of the level, so the divisor is not zero. As figures
        // are closed, the crossings come in pairs.
        if ((from.y <= y) != (to.y <= y))
            crossings.push_back(std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
    });
    std::ranges::sort(crossings);
    return crossings;
}

bool Path::passesWithin(double reach, Point point) const {
    bool near = false;
    forEachSegment(*this, OpenEnds::Leave,
                   [&](Point from, Point to) { near = near || distanceToSegment(point, from, to) <= reach; });
    return near;
}

}  // namespace torvane
