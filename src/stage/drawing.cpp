#include "stage/drawing.h"

#include <algorithm>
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
    const auto next = std::ranges::upper_bound(stops, offset, {}, &Stop::offset);
    if (next == stops.begin()) return next->color;
    const Stop& previous = *(next - 1);
    if (next == stops.end()) return previous.color;
    return mix(previous.color, next->color, (offset - previous.offset) / (next->offset - previous.offset));
}

Color Paint::colorAt(Point onPath) const {
    if (!gradient) return color;
    const Point own = gradient->matrix.inverse().value_or(Matrix{}).map(onPath);
    Color found = gradient->colorAt(gradient->kind == Gradient::Kind::Linear ? own.x : distance({}, own));
    found.a *= color.a;
    return found;
}

bool Shape::covers(Point inDrawing) const {
    if (!bounds.contains(inDrawing)) return false;
    const auto toPath = matrix.inverse();
    if (!toPath) return false;
    const Point point = toPath->map(inDrawing);
    return stroke ? path->passesWithin(stroke->width / 2, point) : path->contains(point, fillRule);
}

void Outline::add(const Shape& shape, const Matrix& matrix) {
    if (shape.stroke) return;
    Path piece;
    piece.append(*shape.path, matrix * shape.matrix);
    // Pieces that ran opposite ways would cancel where they overlap.
    path.append(piece.signedArea() < 0 ? piece.reversed() : piece, {});
    if (shape.fillRule == FillRule::EvenOdd) rule = FillRule::EvenOdd;
}

Drawing::Drawing(std::vector<Item> items) : items_(std::move(items)) {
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
            if (closedLayers > 0 || !layer->lets(point)) ++closedLayers;
        } else if (closedLayers > 0) {
            --closedLayers;
        }
    }
    return false;
}

}  // namespace torvane
