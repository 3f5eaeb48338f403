/*
 * Builds paths out of moves, lines and cubic curves, either from path data or from a box with
 * rounded corners. `PathReader` reads one command at a time and keeps the pen, the start of the
 * subpath and the last control point, which relative and shorthand commands depend on. Quadratic
 * curves and arcs are turned into cubics. `addArc` does this for elliptical arcs and for the
 * corners of `roundedBox`.
 */
#include "stage/art/svg_path.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "stage/art/scanner.h"

namespace torvane {
namespace {

constexpr double pi = std::numbers::pi;

/// Continues `path` along the unit circle from the angle `start`, seen through `ellipse`.
void addArc(Path& path, const Matrix& ellipse, double start, double sweep) {
    // One cubic covers at most a quarter turn, as longer ones stray from the circle. The small
    // subtraction keeps a rounding error in an exact quarter from costing a second piece.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (pi / 2) - 1e-6)));
    const double step = sweep / pieces;
    // Length of the control handles on the unit circle, about 0.5523 for a quarter turn. It takes
    // the sign of the sweep, which points the handles the right way in both directions.
    const double handle = 4.0 / 3 * std::tan(step / 4);
    for (int i = 0; i < pieces; ++i) {
        const Point from{std::cos(start + step * i), std::sin(start + step * i)};
        const Point to{std::cos(start + step * (i + 1)), std::sin(start + step * (i + 1))};
        // Only the curves are added, so the path must already stand at the start of the arc.
        path.cubicTo(ellipse.map(from + Point{-from.y, from.x} * handle),
                     ellipse.map(to - Point{-to.y, to.x} * handle), ellipse.map(to));
    }
}

// Good for one `read`, which moves the finished path out.
class PathReader {
public:
    explicit PathReader(std::string_view data) : scanner_(data) {}

    Path read() {
        char command = 0;
        while (!scanner_.atEnd()) {
            // A number in place of a letter repeats the last command. Data that begins with a
            // number arrives in `run` with no command and is refused there.
            if (!scanner_.atNumber()) {
                command = scanner_.character();
            } else if (previous_ == 'M') {
                // More pairs after a move are lines: `M0 0 5 5` draws a line to 5,5.
                command = relative_ ? 'l' : 'L';
            } else if (previous_ == 'Z') {
                throw SyntaxError("a number follows Z");
            }
            relative_ = std::islower(static_cast<unsigned char>(command));
            run(static_cast<char>(std::toupper(static_cast<unsigned char>(command))));
        }
        return std::move(path_);
    }

private:
    void run(char command) {
        if (path_.empty() && command != 'M') throw SyntaxError("a path starts with M");
        // Drawing on after a close begins a new subpath where the closed one started.
        if (previous_ == 'Z' && command != 'M') path_.moveTo(pen_);
        switch (command) {
            // `point` is worked out before the pen is set, so a relative move counts from the old
            // position.
            case 'M': path_.moveTo(start_ = pen_ = point()); break;
            case 'L': lineTo(point()); break;
            case 'H': lineTo({scanner_.number() + (relative_ ? pen_.x : 0), pen_.y}); break;
            case 'V': lineTo({pen_.x, scanner_.number() + (relative_ ? pen_.y : 0)}); break;
            case 'C': cubic(point()); break;
            case 'S': cubic(mirroredControl('C', 'S')); break;
            case 'Q': quadratic(point()); break;
            case 'T': quadratic(mirroredControl('Q', 'T')); break;
            case 'A': arc(); break;
            case 'Z': close(); break;
            default: throw SyntaxError("there is no path command " + inQuotes({&command, 1}));
        }
        previous_ = command;
    }

    Point point() {
        // Braces fix the order of evaluation, so x is read before y.
        const Point given{scanner_.number(), scanner_.number()};
        return relative_ ? pen_ + given : given;
    }

    bool flag() {
        // Read as one character, because flags may be packed against what follows: `0110` is the
        // flags 0 and 1 and then the number 10.
        const char digit = scanner_.character();
        return parseChoice<bool>({&digit, 1}, {{"0", false}, {"1", true}});
    }

    Point mirroredControl(char full, char shorthand) const {
        // Reflects the last control point through the pen: pen 10,0 and control 8,4 give 12,-4.
        // After a different kind of curve or a line, the pen itself is the control point.
        return previous_ == full || previous_ == shorthand ? pen_ * 2 - control_ : pen_;
    }

    void lineTo(Point to) { path_.lineTo(pen_ = to); }

    void close() {
        path_.close();
        pen_ = start_;
    }

    void cubic(Point firstControl) {
        control_ = point();
        // Set only after both points are read, since relative ones count from the old pen.
        pen_ = point();
        path_.cubicTo(firstControl, control_, pen_);
    }

    void quadratic(Point control) {
        const Point to = point();
        // Each cubic control lies two thirds of the way to the quadratic one. From 0,0 by 3,3 to
        // 6,0 they are 2,2 and 4,2.
        path_.cubicTo((pen_ + control * 2) / 3, (to + control * 2) / 3, to);
        // The quadratic control is kept, as that is what a following `T` reflects.
        control_ = control;
        pen_ = to;
    }

    void arc() {
        const Point radii{std::abs(scanner_.number()), std::abs(scanner_.number())};
        const Matrix shape = Matrix::rotation(scanner_.number()) * Matrix::scaling(radii.x, radii.y);
        const bool large = flag();
        const bool clockwise = flag();
        const Point to = point();
        const auto toCircle = shape.inverse();
        // A radius of 0 leaves no inverse and gives a straight line. Equal ends leave here too, so
        // `half` is not 0 in the division below.
        if (!toCircle || to == pen_) return lineTo(to);

        // Worked out where the ellipse is a circle: of radius 1, or just large enough to span the ends.
        const Point from = toCircle->map(pen_);
        const Point halfChord = (toCircle->map(to) - from) / 2;
        const double half = distance({}, halfChord);
        const double radius = std::max(1.0, half);
        // Distance from the chord to the centre: 0.8 when `half` is 0.6, and 0 when the radius had
        // to grow. The two flags choose the side.
        const double rise = std::sqrt(radius * radius - half * half) * (large == clockwise ? -1 : 1);
        const Point centre = from + halfChord + Point{-halfChord.y, halfChord.x} * (rise / half);
        const double shortWay = 2 * std::asin(half / radius);

        addArc(path_, shape * Matrix{radius, 0, 0, radius, centre.x, centre.y},
               std::atan2(from.y - centre.y, from.x - centre.x),
               (large ? 2 * pi - shortWay : shortWay) * (clockwise ? 1 : -1));
        pen_ = to;
    }

    Scanner scanner_;
    Path path_;
    Point pen_;
    Point start_;
    Point control_;
    char previous_ = 0;
    bool relative_ = false;
};

}  // namespace

Path parsePath(std::string_view data) {
    return PathReader(data).read();
}

Path roundedBox(const Rect& box, Point radii) {
    // Radii stop at half the box, where neighbouring corners meet.
    const double rx = std::min(radii.x, box.width() / 2);
    const double ry = std::min(radii.y, box.height() / 2);
    if (rx <= 0 || ry <= 0) return Path::rectangle(box);

    // In the order of the angles: corner 0 starts at angle 0, on the right side, and each next one
    // a quarter turn on.
    const Point centres[] = {{box.right - rx, box.bottom - ry},
                             {box.left + rx, box.bottom - ry},
                             {box.left + rx, box.top + ry},
                             {box.right - rx, box.top + ry}};
    Path path;
    path.moveTo({box.right, box.bottom - ry});
    for (int corner = 0; corner < 4; ++corner) {
        const Matrix ellipse{rx, 0, 0, ry, centres[corner].x, centres[corner].y};
        const double start = corner * pi / 2;
        const Point from = ellipse.map(Point{std::cos(start), std::sin(start)});
        // In a full ellipse the arcs join directly, and this avoids sides of no length.
        if (distance(from, path.points().back()) > 1e-9) path.lineTo(from);
        addArc(path, ellipse, start, pi / 2);
    }
    path.close();
    return path;
}

}  // namespace torvane
