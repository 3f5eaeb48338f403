/*
 * Walks a drawing's items and paints each shape straight onto the current canvas, cut down to the
 * window it touches. beginLayer() swaps in a canvas from the buffer for its depth, and endLayer()
 * swaps the former one back and blends the layer into it, so the two calls must pair up. Images
 * take the same route, as a layer with one picture in it.
 */
#include "render/painter.h"

#include <utility>

#include "render/brushes.h"
#include "render/cairo_painting.h"

namespace torvane {
namespace {

/// The part of the canvas that a box touches. This runs for every shape, and most of them miss.
PixelBox windowOn(const Canvas& canvas, const Rect& box, const Matrix& toPixels) {
    const Point centre = toPixels.map(box.centre());
    const Point half{(box.right - box.left) / 2, (box.bottom - box.top) / 2};
    // Absolute matrix entries turn half sizes into the reach of the turned box: 10 by 4 under a
    // quarter turn has half sizes 5 and 2, and reaches 5 up and down and 2 sideways. Testing the
    // height first spares many misses the rest.
    const double reachY = std::abs(toPixels.b) * half.x + std::abs(toPixels.d) * half.y;
    if (centre.y + reachY < canvas.box.top || centre.y - reachY > canvas.box.bottom) return {};
    const double reachX = std::abs(toPixels.a) * half.x + std::abs(toPixels.c) * half.y;
    return PixelBox::around({centre.x - reachX, centre.y - reachY, centre.x + reachX, centre.y + reachY})
        .intersection(canvas.box);
}

// Works on the whole canvas, so draw() calls it while the image has a layer to itself, before
// anything beneath is mixed in.
void recolour(const Canvas& canvas, const ColorTransform& tint) {
    for (int y = canvas.box.top; y < canvas.box.bottom; ++y) {
        for (Pixel& pixel : std::span(canvas.at(canvas.box.left, y), canvas.box.width())) {
            pixel = toPixel(tint.apply(toColor(pixel)));
        }
    }
}

}  // namespace

void Painter::draw(const Drawing& drawing, const Matrix& toPixels, const ColorTransform& tint,
                   double opacity) {
    // A lone shape overlaps nothing, so it can fade without a layer.
    if (opacity >= 1 || drawing.items().size() == 1)
        return drawItems(drawing, toPixels, tint, std::min(opacity, 1.0));
    // Faded one by one, two overlapping shapes at half opacity would cover 0.75 where they meet;
    // the layer fades them once, as a whole.
    beginLayer({.opacity = opacity, .bounds = drawing.bounds()}, toPixels);
    drawItems(drawing, toPixels, tint, 1);
    endLayer();
}

void Painter::draw(const Image& image, const Matrix& toPixels, const ColorTransform& tint, double opacity) {
    beginLayer({.opacity = opacity, .bounds = Rect::fromSize(0, 0, image.width, image.height)}, toPixels);
    if (!canvas_.box.empty()) paintImage(canvas_, image, toPixels);
    if (tint != ColorTransform{}) recolour(canvas_, tint);
    endLayer();
}

void Painter::beginLayer(const BeginLayer& layer, const Matrix& toPixels) {
    const Cover opacity = toCover(layer.opacity);
    // At opacity 0 the empty window makes the shapes inside miss, yet the layer is still pushed
    // for endLayer() to pop.
    const PixelBox window = opacity == 0 ? PixelBox{} : windowOn(canvas_, layer.bounds, toPixels);
    layers_.push_back({canvas_, layer.clip.get(), layer.clipRule, toPixels, opacity});
    layerPixels_.resize(std::max(layerPixels_.size(), layers_.size()));
    canvas_ = Canvas::blank(window, layerPixels_[layers_.size() - 1]);
}

void Painter::endLayer() {
    const OpenLayer layer = layers_.back();
    layers_.pop_back();
    const Canvas drawn = std::exchange(canvas_, layer.beneath);
    const PixelBox& box = drawn.box;
    if (box.empty()) return;
    // The clip is converted only now, with the matrix kept from beginLayer(). It is held by bare
    // pointer, so its owner must outlive the layer.
    if (layer.clip) {
        return paintLayer(canvas_, converter_.convert(*layer.clip, layer.toPixels, layer.clipRule, box),
                          drawn, layer.opacity);
    }
    for (int y = box.top; y < box.bottom; ++y)
        blendRow(canvas_.at(box.left, y), box.width(), drawn.at(box.left, y), layer.opacity);
}

void Painter::drawItems(const Drawing& drawing, const Matrix& toPixels, const ColorTransform& tint,
                        double opacity) {
    for (const Drawing::Item& item : drawing.items()) {
        if (const auto* shape = std::get_if<Shape>(&item)) {
            drawShape(*shape, toPixels, tint, opacity);
        } else if (const auto* layer = std::get_if<BeginLayer>(&item)) {
            beginLayer(*layer, toPixels);
        } else {
            endLayer();
        }
    }
}

void Painter::drawShape(const Shape& shape, const Matrix& toPixels, const ColorTransform& tint,
                        double opacity) {
    const PixelBox window = windowOn(canvas_, shape.bounds, toPixels);
    Color color = shape.paint.color;
    color.a *= opacity;
    if (window.empty() || color.a <= 0) return;

    const Matrix pathToPixels = toPixels * shape.matrix;
    if (shape.stroke) return paintStroke(canvas_.part(window), shape, pathToPixels, tint, color.a);
    const auto spans = converter_.convert(*shape.path, pathToPixels, shape.fillRule, window);
    const Gradient* gradient = shape.paint.gradient.get();
    if (!gradient) return paintColor(canvas_, spans, toPixel(tint.apply(color)));
    // A gradient matrix that flattens everything has no inverse, and the shape is then not
    // painted.
    if (const auto fromPixels = (pathToPixels * gradient->matrix).inverse()) {
        paintGradient(canvas_, spans, *gradient, *fromPixels, tint, color.a);
    }
}

}  // namespace torvane
