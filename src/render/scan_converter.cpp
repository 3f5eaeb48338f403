/*
 * Turns a path into horizontal spans of constant cover within a window. Curves are cut into lines,
 * lines into edges inside the window, and edges into crossings of one row, which record in cells_
 * how the winding changes from one pixel to the next. sweepRow() then adds the changes up from
 * left to right and emits the covered stretches between touched cells as spans. It also zeroes
 * what it reads, and the next convert() relies on finding the buffers empty.
 */
#include "render/scan_converter.h"

#include <bit>
#include <utility>

namespace torvane {
namespace {

/// How far, in pixels, the straight pieces may stray from the curve they stand for.
constexpr double flatness = 0.08;
/// A curve that needs more pieces is halved first, since one half may be out of sight.
constexpr int mostPieces = 16;
constexpr int mostSplits = 16;
constexpr int wordBits = 64;

int piecesFor(Point p0, Point p1, Point p2, Point p3) {
    const Point first = p0 - p1 * 2 + p2;
    const Point second = p1 - p2 * 2 + p3;
    // The pieces stray by at most 0.75 * bend over the square of their number, so a bend of 10
    // needs 10 pieces. Capping at mostPieces + 1 keeps the cast in range and still tells the
    // caller that there are too many.
    const double bend =
        std::sqrt(std::max(first.x * first.x + first.y * first.y, second.x * second.x + second.y * second.y));
    return 1 + static_cast<int>(std::min<double>(mostPieces, std::sqrt(bend * (0.75 / flatness))));
}

Cover coverOf(float winding, FillRule rule) {
    float share = std::abs(winding);
    // The distance to the nearest even number: 1.5 gives 0.5, 2 gives 0 and 3 gives 1.
    if (rule == FillRule::EvenOdd) share = std::abs(share - 2 * static_cast<int>(share / 2 + 0.5f));
    return static_cast<int>(std::min(share, 1.f) * fullCover + 0.5f);
}

}  // namespace

std::span<const Span> ScanConverter::convert(const Path& path, const Matrix& toPixels, FillRule rule,
                                             const PixelBox& window) {
    prepare(window);
    // From here on the window's corner is the origin; sweepRow() adds it back.
    addPath(path, {toPixels.a, toPixels.b, toPixels.c, toPixels.d, toPixels.tx - window.left,
                   toPixels.ty - window.top});
    for (int row = 0; row < window.height(); ++row) sweepRow(row, rule);
    // A view of the member, valid until the next convert().
    return spans_;
}

void ScanConverter::prepare(const PixelBox& window) {
    window_ = window;
    // An edge on the right border reaches two cells past it.
    wordsPerRow_ = (window.width() + 2) / wordBits + 1;
    cellsPerRow_ = window.width() + 2;
    const auto rows = static_cast<std::size_t>(window.height());
    // Only ever grown, with zeros, so that a smaller window can follow a larger one without
    // clearing.
    cells_.resize(std::max(cells_.size(), rows * cellsPerRow_));
    touched_.resize(std::max(touched_.size(), rows * wordsPerRow_));
    spans_.clear();
}

void ScanConverter::addPath(const Path& path, const Matrix& toWindow) {
    const Point* points = path.points().data();
    const auto next = [&] { return toWindow.map(*points++); };
    Point start;
    Point pen;
    for (const Path::Verb verb : path.verbs()) {
        const Point from = pen;
        if (verb == Path::Verb::Cubic) {
            const Point control1 = next();
            const Point control2 = next();
            pen = next();
            addCubic(from, control1, control2, pen, mostSplits);
        } else {
            pen = verb == Path::Verb::Line ? next() : start;
            // A move or a close first draws the line back to the figure's start, because the
            // winding comes back to 0 only behind a closed outline.
            addLine(from, pen);
            if (verb == Path::Verb::Move) pen = start = next();
        }
    }
    addLine(pen, start);
}

void ScanConverter::addCubic(Point p0, Point p1, Point p2, Point p3, int splitsLeft) {
    // Beside the window, all that counts is which rows a curve climbs through.
    if (std::max({p0.y, p1.y, p2.y, p3.y}) <= 0 || std::min({p0.y, p1.y, p2.y, p3.y}) >= window_.height() ||
        std::max({p0.x, p1.x, p2.x, p3.x}) <= 0 || std::min({p0.x, p1.x, p2.x, p3.x}) >= window_.width()) {
        return addLine(p0, p3);
    }
    const int pieces = piecesFor(p0, p1, p2, p3);
    if (pieces > mostPieces && splitsLeft > 0) {
        // Halving leaves at most a quarter of the bend in each part. The limit on splits ends the
        // recursion for coordinates too large to get there.
        const Point middle = (p0 + (p1 + p2) * 3 + p3) / 8;
        addCubic(p0, (p0 + p1) / 2, (p0 + p1 * 2 + p2) / 4, middle, splitsLeft - 1);
        addCubic(middle, (p1 + p2 * 2 + p3) / 4, (p2 + p3) / 2, p3, splitsLeft - 1);
        return;
    }
    const Point linear = (p1 - p0) * 3;
    const Point square = (p0 - p1 * 2 + p2) * 3;
    const Point cube = p3 - p0 + (p1 - p2) * 3;
    Point pen = p0;
    for (int piece = 1; piece < pieces; ++piece) {
        const double t = static_cast<double>(piece) / pieces;
        const Point to = p0 + (linear + (square + cube * t) * t) * t;
        addLine(std::exchange(pen, to), to);
    }
    // Ends on p3 itself rather than a computed point, so the next segment joins without a gap.
    addLine(pen, p3);
}

/// Cuts the line to the window. What lies to its left is pressed against the border, as it still covers
/// what follows.
void ScanConverter::addLine(Point from, Point to) {
    const float direction = from.y < to.y ? 1 : -1;
    if (direction < 0) std::swap(from, to);
    const double width = window_.width();
    const double top = std::max(from.y, 0.0);
    const double bottom = std::min<double>(to.y, window_.height());
    // Drops level lines, those above or below, and NaN heights; what lies right of the window
    // covers nothing in it.
    if (!(top < bottom) || std::min(from.x, to.x) >= width) return;

    const double slope = (to.x - from.x) / (to.y - from.y);
    if (!std::isfinite(slope) || !std::isfinite(to.y - from.y)) return;
    const auto pointAt = [&](double y) {
        return Point{std::clamp(from.x + (y - from.y) * slope, 0.0, width), y};
    };
    // A slope of 0 must leave here, as heightAt() divides by it.
    if (slope == 0 || (std::min(from.x, to.x) >= 0 && std::max(from.x, to.x) <= width)) {
        return addEdge(pointAt(top), pointAt(bottom), direction);
    }
    const auto heightAt = [&](double x) { return std::clamp(from.y + (x - from.x) / slope, top, bottom); };
    const Point entry = pointAt(heightAt(slope > 0 ? 0 : width));
    const Point exit = pointAt(heightAt(slope > 0 ? width : 0));
    addEdge(entry, exit, direction);
    // A line from (-10, 0) to (10, 20) enters at height 10: the edge above runs from (0, 10) to
    // (10, 20), and this one covers heights 0 to 10 on the border.
    addEdge({0, slope > 0 ? top : exit.y}, {0, slope > 0 ? entry.y : bottom}, direction);
}

void ScanConverter::addEdge(Point top, Point bottom, float direction) {
    if (top.y >= bottom.y) return;
    const double slope = (bottom.x - top.x) / (bottom.y - top.y);
    const auto [least, most] = std::minmax(top.x, bottom.x);
    Point pen = top;
    for (int row = static_cast<int>(top.y); pen.y < bottom.y; ++row) {
        const double y = std::min<double>(row + 1, bottom.y);
        // Worked out from the top each time, so that errors don't pile up, and held between the
        // ends, as x picks the cell to write.
        const double x = std::min(std::max(top.x + (y - top.y) * slope, least), most);
        addCrossing(row, std::min(pen.x, x), std::max(pen.x, x), direction * (y - pen.y));
        pen = {x, y};
    }
}

/// The part of an edge within one row. In each cell it covers the area to its right, and the rest of its
/// height there passes on to the next cell.
inline void ScanConverter::addCrossing(int row, float left, float right, float height) {
    float* cells = &cells_[static_cast<std::size_t>(row) * cellsPerRow_];
    std::uint64_t* touched = &touched_[static_cast<std::size_t>(row) * wordsPerRow_];
    const auto add = [&](unsigned cell, float change) {
        cells[cell] += change;
        touched[cell / wordBits] |= std::uint64_t{1} << cell % wordBits;
    };
    int cell = static_cast<int>(left);
    float carried = 0;
    // An edge from 0 to 2 that drops 1 within the row adds 0.25, 0.5 and 0.25 to three cells,
    // which sum up to covers of 0.25, 0.75 and 1.
    if (right > cell + 1) {
        const float rise = height / (right - left);
        for (; right > cell + 1; left = ++cell) {
            const float run = cell + 1 - left;
            const float area = rise * run * run / 2;
            add(cell, carried + area);
            carried = rise * run - area;
        }
        height = rise * (right - left);
    }
    const float passedOn = height * ((left + right) / 2 - cell);
    add(cell, carried + height - passedOn);
    add(cell + 1, passedOn);
}

void ScanConverter::sweepRow(int row, FillRule rule) {
    float* cells = &cells_[static_cast<std::size_t>(row) * cellsPerRow_];
    std::uint64_t* touched = &touched_[static_cast<std::size_t>(row) * wordsPerRow_];
    const int width = window_.width();
    float winding = 0;
    Cover cover = 0;
    int start = 0;
    const auto endSpan = [&](int end) {
        if (cover != 0 && start < width)
            spans_.push_back({window_.left + start, window_.top + row, std::min(end, width) - start, cover});
        start = end;
    };
    for (int word = 0; word < wordsPerRow_; ++word) {
        for (std::uint64_t bits = std::exchange(touched[word], 0); bits != 0; bits &= bits - 1) {
            const int cell = word * wordBits + std::countr_zero(bits);
            endSpan(cell);
            winding += std::exchange(cells[cell], 0.f);
            cover = coverOf(winding, rule);
        }
    }
    // Lines right of the window were dropped, so the winding may still be nonzero at the border.
    endSpan(width);
}

}  // namespace torvane
