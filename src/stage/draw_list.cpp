/*
 * Works out the colour of a single point by running the draw list through a visitor. Open layers
 * form a stack of premultiplied colours: shapes and pixels blend into the top one, and closing a
 * layer blends it into the one below. Drawings and images move the point into their own space
 * while they are painted. Layer marks must balance, as the result is read from the bottom of the
 * stack.
 */
#include "stage/draw_list.h"

namespace torvane {
namespace {

/// Composites a single pixel, with a stack of open layers.
class PixelPainter {
public:
    explicit PixelPainter(Point point) : point_(point) {}

    Color result() const { return layers_.front().premultiplied; }

    // A layer that shuts the point out is still opened, at opacity 0, so that its EndLayer has
    // something to pop.
    void operator()(const BeginLayer& layer) { open(layer.lets(point_) ? layer.opacity : 0); }

    void operator()(const EndLayer&) {
        const auto [color, opacity] = layers_.back();
        layers_.pop_back();
        blend({color.r * opacity, color.g * opacity, color.b * opacity, color.a * opacity});
    }

    void operator()(const Shape& shape) {
        // The inverse can be dereferenced because covers is true only for a matrix that has one.
        if (shape.covers(point_)) paint(shape.paint.colorAt(shape.matrix.inverse()->map(point_)));
    }

    void operator()(const DrawArt& art) {
        within(art, [&] {
            if (!art.drawing->bounds().contains(point_)) return;
            for (const Drawing::Item& item : art.drawing->items()) std::visit(*this, item);
        });
    }

    void operator()(const DrawImage& picture) {
        within(picture, [&] {
            const Image& image = *picture.image;
            if (point_.x < 0 || point_.y < 0 || point_.x >= image.width || point_.y >= image.height) return;
            const std::uint32_t pixel =
                image.pixels[static_cast<int>(point_.y) * image.width + static_cast<int>(point_.x)];
            const float alpha = (pixel >> 24) / 255.f;
            const Color color = Color::fromRgb(pixel);
            // Pixels are stored premultiplied, but tints work on plain colours, so alpha is
            // divided out here and multiplied back in paint. Fully transparent pixels are skipped,
            // which also avoids dividing by zero.
            if (alpha > 0) paint({color.r / alpha, color.g / alpha, color.b / alpha, alpha});
        });
    }

private:
    struct Layer {
        Color premultiplied;
        float opacity;
    };

    void open(double opacity) { layers_.push_back({{0, 0, 0, 0}, static_cast<float>(opacity)}); }

    template <class Command, class Work>
    void within(const Command& command, Work work) {
        const auto toLocal = command.matrix.inverse();
        if (!toLocal) return;
        const Point onStage = point_;
        point_ = toLocal->map(onStage);
        tint_ = command.tint;
        open(command.opacity);
        work();
        (*this)(EndLayer{});
        // The point must be restored for the next command; tint_ need not be, since each drawing
        // or image sets its own.
        point_ = onStage;
    }

    void paint(Color plain) {
        const Color color = tint_.apply(plain);
        blend({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
    }

    void blend(Color over) {
        Color& under = layers_.back().premultiplied;
        const float rest = 1 - over.a;
        // Premultiplied "over": white at half alpha on opaque black gives 0.5 + 0 * 0.5 = 0.5,
        // with alpha 0.5 + 1 * 0.5 = 1.
        under = {over.r + under.r * rest, over.g + under.g * rest, over.b + under.b * rest,
                 over.a + under.a * rest};
    }

    Point point_;
    ColorTransform tint_;
    // The bottom layer starts as opaque black, the background of every sample.
    std::vector<Layer> layers_{{Color{}, 1}};
};

}  // namespace

Color sampleColor(const DrawList& list, Point point) {
    PixelPainter painter(point);
    for (const DrawCommand& command : list) std::visit(painter, command);
    return painter.result();
}

}  // namespace torvane
