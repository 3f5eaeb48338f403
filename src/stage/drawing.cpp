/*
 * Measures, hit-tests and colours the shapes of a drawing, and shrinks images to squares. Building
 * a Drawing fills in the bounds of its shapes and layers, which later serve as a quick rejection
 * before any path is examined. Gradients and paths are evaluated by mapping the point back through
 * the inverse of their matrix.
 */
#include "stage/drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "stage/stroke_bounds.h"

namespace torvane {
namespace {

Rect measure(const Shape& shape) {
    return shape.stroke ? strokeBounds(*shape.path, *shape.stroke, shape.matrix)
                        : shape.path->bounds(shape.matrix);
}

Color mix(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

}  // namespace

Color Gradient::colorAt(double offset) const {
    // Finds the first stop beyond the offset, so stops must be sorted and not empty. Offsets
    // outside the range take the nearest end colour. Between stops at 0.2 and 0.6, offset 0.3
    // mixes in a quarter of the second; the divisor is never zero because the next stop lies
    // strictly beyond the offset.
    const auto next = std::ranges::upper_bound(stops, offset, {}, &Stop::offset);
    if (next == stops.begin()) return next->color;
    const Stop& previous = *(next - 1);
    if (next == stops.end()) return previous.color;
    return mix(previous.color, next->color, (offset - previous.offset) / (next->offset - previous.offset));
}

Color Paint::colorAt(Point onPath) const {
    if (!gradient) return color;
    const Point own = gradient->matrix.inverse().value_or(Matrix{}).map(onPath);
    // A linear gradient runs along x in its own space, any other kind outwards from the origin.
    // The paint's alpha then scales the gradient's.
    Color found = gradient->colorAt(gradient->kind == Gradient::Kind::Linear ? own.x : distance({}, own));
    found.a *= color.a;
    return found;
}

bool Shape::covers(Point inDrawing) const {
    // Relies on bounds that the Drawing constructor has filled in.
    if (!bounds.contains(inDrawing)) return false;
    const auto toPath = matrix.inverse();
    if (!toPath) return false;
    const Point point = toPath->map(inDrawing);
    // The point is in path space here, so the stroke width is compared unscaled.
    return stroke ? path->passesWithin(stroke->width / 2, point) : path->contains(point, fillRule);
}

void Outline::add(const Shape& shape, const Matrix& matrix) {
    if (shape.stroke) return;
    Path piece;
    piece.append(*shape.path, matrix * shape.matrix);
    // Pieces that ran opposite ways would cancel where they overlap.
    path.append(piece.signedArea() < 0 ? piece.reversed() : piece, {});
    // The rule holds for the outline as a whole, so one even-odd piece sets it for the others too.
    if (shape.fillRule == FillRule::EvenOdd) rule = FillRule::EvenOdd;
}

Drawing::Drawing(std::vector<Item> items) : items_(std::move(items)) {
    // Points into items_, which must not grow or shrink during the loop.
    std::vector<BeginLayer*> open;
    const auto grow = [&](const Rect& box) { (open.empty() ? bounds_ : open.back()->bounds).include(box); };
    for (Item& item : items_) {
        if (Shape* shape = std::get_if<Shape>(&item)) {
            shape->bounds = measure(*shape);
            grow(shape->bounds);
        } else if (BeginLayer* layer = std::get_if<BeginLayer>(&item)) {
            layer->bounds = {};
            open.push_back(layer);
        } else {
            BeginLayer& closed = *open.back();
            // Popped before growing, so that the trimmed box goes to the enclosing layer, or to
            // the drawing itself when none is open.
            open.pop_back();
            if (closed.clip) closed.bounds = closed.bounds.intersection(closed.clip->bounds());
            grow(closed.bounds);
        }
    }
}

bool Drawing::covers(Point point) const {
    if (!bounds_.contains(point)) return false;
    int closedLayers = 0;  // How deep we are inside a layer that is cut away at this point.
    for (const Item& item : items_) {
        if (const Shape* shape = std::get_if<Shape>(&item)) {
            if (closedLayers == 0 && shape->covers(point)) return true;
        } else if (const BeginLayer* layer = std::get_if<BeginLayer>(&item)) {
            // Inside a closed layer every nested one counts as well, so each end finds its begin:
            // closed gives 1, nested 2, and their ends lead back to 1 and 0. Layers that let the
            // point through are not counted.
            if (closedLayers > 0 || !layer->lets(point)) ++closedLayers;
        } else if (closedLayers > 0) {
            --closedLayers;
        }
    }
    return false;
}

Image squareOf(const Image& image, int side) {
    // Takes the largest centred square: 300 by 200 leaves 200, starting 50 from the left.
    const int whole = std::min(image.width, image.height);
    const int left = (image.width - whole) / 2;
    const int top = (image.height - whole) / 2;
    // The result is never enlarged beyond the source square and has at least one pixel a side.
    const int across = std::clamp(side, 1, std::max(whole, 1));
    Image square{across, across};
    square.pixels.resize(static_cast<std::size_t>(across) * across);
    // The source pixels, from the first up to the last, that pixel `at` of the result stands for.
    const auto span = [&](int at) {
        // Neighbouring spans meet without gap or overlap: 5 source pixels over 2 give 0 to 2 and 2
        // to 5, ends excluded.
        const int from = at * whole / across;
        return std::pair(from, std::max(from + 1, (at + 1) * whole / across));
    };
    for (int y = 0; y < across; ++y) {
        const auto [rowFrom, rowTo] = span(y);
        for (int x = 0; x < across; ++x) {
            const auto [columnFrom, columnTo] = span(x);
            std::array<std::uint64_t, 4> sums{};
            for (int row = top + rowFrom; row < top + rowTo; ++row) {
                for (int column = left + columnFrom; column < left + columnTo; ++column) {
                    const std::uint32_t pixel =
                        image.pixels[static_cast<std::size_t>(row) * image.width + column];
                    for (std::size_t channel = 0; channel < sums.size(); ++channel)
                        sums[channel] += pixel >> (8 * channel) & 0xff;
                }
            }
            const auto count = static_cast<std::uint64_t>(rowTo - rowFrom) * (columnTo - columnFrom);
            std::uint32_t average = 0;
            // Adding half the count rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2
            // = 3.
            for (std::size_t channel = 0; channel < sums.size(); ++channel)
                average |= static_cast<std::uint32_t>((sums[channel] + count / 2) / count) << (8 * channel);
            square.pixels[static_cast<std::size_t>(y) * across + x] = average;
        }
    }
    return square;
}

}  // namespace torvane
