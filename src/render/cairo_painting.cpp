/*
 * Paints strokes and images through Cairo, straight into the canvas's own pixels. Both painters
 * get a context from contextFor(), whose matrix leads from the caller's space to the canvas's
 * memory, then set a source and draw in the caller's coordinates. For strokes, patternOf() makes
 * the source and trace() replays the path.
 */
#include "render/cairo_painting.h"

#include "render/cairo_handles.h"

namespace torvane {
namespace {

using CairoPattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

// Cairo keeps its matrix in the same order: xx, yx, xy, yy, x0, y0.
cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

cairo_line_cap_t toCairo(Stroke::Cap cap) {
    if (cap == Stroke::Cap::Butt) return CAIRO_LINE_CAP_BUTT;
    return cap == Stroke::Cap::Round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE;
}

cairo_line_join_t toCairo(Stroke::Join join) {
    if (join == Stroke::Join::Miter) return CAIRO_LINE_JOIN_MITER;
    return join == Stroke::Join::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_BEVEL;
}

/// With a matrix that squashes the plane flat, the context draws nothing.
CairoContext contextFor(const Canvas& canvas, const Matrix& toPixels) {
    // The context takes its own reference to the surface, so the temporary handle may go at the
    // end of the statement. The pixels still belong to the canvas and must outlive the context.
    CairoContext context(cairo_create(wrapForCairo(canvas.surface()).get()));
    // Cairo counts from the corner of the box: with a box that starts at (96, 32), plane pixel
    // (100, 40) is its pixel (4, 8).
    const cairo_matrix_t matrix = toCairo(Matrix::translation(-canvas.box.left, -canvas.box.top) * toPixels);
    cairo_set_matrix(context.get(), &matrix);
    return context;
}

// Points lie in one row without marks between them: a move or line uses one, a cubic three and a
// close none. Advancing by any other number would shift the rest of the path.
void trace(cairo_t* context, const Path& path) {
    const Point* p = path.points().data();
    for (const Path::Verb verb : path.verbs()) {
        switch (verb) {
            case Path::Verb::Move: cairo_move_to(context, p->x, p->y), ++p; break;
            case Path::Verb::Line: cairo_line_to(context, p->x, p->y), ++p; break;
            case Path::Verb::Cubic:
                cairo_curve_to(context, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y), p += 3;
                break;
            case Path::Verb::Close: cairo_close_path(context); break;
        }
    }
}

CairoPattern patternOf(const Paint& paint, const ColorTransform& tint, float opacity) {
    // A gradient whose matrix cannot be inverted has no usable place in the plane, so the plain
    // colour is used instead.
    const auto inverse = paint.gradient ? paint.gradient->matrix.inverse() : std::nullopt;
    if (!inverse) {
        const Color color = tint.apply(paint.color);
        return CairoPattern(cairo_pattern_create_rgba(color.r, color.g, color.b, opacity));
    }
    // Both kinds are made at unit size, from 0 to 1 along x or out to radius 1; the matrix set
    // below gives them their place.
    CairoPattern pattern(paint.gradient->kind == Gradient::Kind::Linear
                             ? cairo_pattern_create_linear(0, 0, 1, 0)
                             : cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
    for (const Gradient::Stop& stop : paint.gradient->stops) {
        const Color color = tint.apply(stop.color);
        cairo_pattern_add_color_stop_rgba(pattern.get(), stop.offset, color.r, color.g, color.b,
                                          color.a * opacity);
    }
    // Cairo's pattern matrix leads from the user's space to the pattern's, the opposite way to the
    // gradient's own matrix.
    const cairo_matrix_t matrix = toCairo(*inverse);
    cairo_pattern_set_matrix(pattern.get(), &matrix);
    return pattern;
}

}  // namespace

void paintStroke(const Canvas& canvas, const Shape& shape, const Matrix& toPixels, const ColorTransform& tint,
                 float opacity) {
    // Cairo's fixed-point numbers would overflow.
    constexpr double largestScale = 1e4;
    // Adds the lengths to which the two unit axes are stretched: 8000 and 3000 make 11000, and
    // nothing is drawn. Written as a negation so that a NaN is turned away too.
    if (!(std::hypot(toPixels.a, toPixels.b) + std::hypot(toPixels.c, toPixels.d) < largestScale)) return;

    const CairoContext owner = contextFor(canvas, toPixels);
    cairo_t* context = owner.get();
    // The shape must have a stroke; nothing here checks for one.
    const Stroke& stroke = *shape.stroke;
    // Measured in the path's units: a width of 2 under a scale of 3 covers 6 pixels.
    cairo_set_line_width(context, stroke.width);
    cairo_set_line_cap(context, toCairo(stroke.cap));
    cairo_set_line_join(context, toCairo(stroke.join));
    cairo_set_miter_limit(context, stroke.miterLimit);
    // An empty list of dashes gives a solid line.
    cairo_set_dash(context, stroke.dashes.data(), static_cast<int>(stroke.dashes.size()), stroke.dashOffset);
    cairo_set_source(context, patternOf(shape.paint, tint, opacity).get());
    trace(context, *shape.path);
    cairo_stroke(context);
}

void paintImage(const Canvas& canvas, const Image& image, const Matrix& toPixels) {
    const CairoContext context = contextFor(canvas, toPixels);
    // One image pixel is one unit of the space that `toPixels` starts from, with the image's
    // corner at its origin.
    cairo_set_source_surface(context.get(), wrapForCairo(image).get(), 0, 0);
    // Padded and then cut to size, so that an enlarged picture keeps a sharp border.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(context.get(), 0, 0, image.width, image.height);
    cairo_fill(context.get());
}

}  // namespace torvane
