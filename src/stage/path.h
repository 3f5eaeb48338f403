#pragma once

#include <cstdint>
#include <vector>

#include "stage/geometry.h"

namespace torvane {

enum class FillRule : std::uint8_t { NonZero, EvenOdd };

/// An outline of straight and cubic segments.
class Path {
public:
    /// Move and Line take one point, Cubic three, Close none.
    enum class Verb : std::uint8_t { Move, Line, Cubic, Close };

    static Path rectangle(const Rect& box);

    void moveTo(Point to);
    void lineTo(Point to);
    void cubicTo(Point control1, Point control2, Point to);
    void close();
    void append(const Path& other, const Matrix& matrix);

    /// The same outline run backwards.
    Path reversed() const;
    /// Each stretch that is drawn without lifting the pen.
    std::vector<Path> figures() const;

    const std::vector<Verb>& verbs() const { return verbs_; }
    const std::vector<Point>& points() const { return points_; }
    bool empty() const { return verbs_.empty(); }

    /// The box around the curves themselves, once mapped by `matrix`.
    Rect bounds(const Matrix& matrix = {}) const;
    /// Positive when the outline runs clockwise on screen.
    double signedArea() const;
    bool contains(Point point, FillRule rule) const;
    /// Where the filled outline crosses a level line, from left to right.
    std::vector<double> crossingsAt(double y) const;
    bool passesWithin(double reach, Point point) const;

private:
    std::vector<Verb> verbs_;
    std::vector<Point> points_;
};

}  // namespace torvane
