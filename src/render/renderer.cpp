#include "render/renderer.h"

#include "render/cairo_handles.h"

namespace torvane {
namespace {

using CairoPattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

class Painter {
public:
    Painter(cairo_t* context, const Matrix& matrix, const ColorTransform& tint, const Rect& view)
        : context_(context), matrix_(matrix), tint_(tint), view_(view) {}

    void paint(const auto& items) {
        for (const auto& item : items) std::visit(*this, item);
    }

    void operator()(const DrawArt& art) {
        if (art.opacity < 1)
            (*this)(BeginLayer{.opacity = art.opacity, .bounds = art.matrix.map(art.drawing->bounds())});
        Painter(context_, matrix_ * art.matrix, art.tint, view_).paint(art.drawing->items());
        if (art.opacity < 1) (*this)(EndLayer{});
    }

    void operator()(const DrawImage& picture) {
        if (!use(matrix_ * picture.matrix)) return;
        const CairoSurface source = wrapForCairo(Surface::of(const_cast<Image&>(*picture.image)));
        cairo_set_source_surface(context_, source.get(), 0, 0);
        cairo_paint_with_alpha(context_, picture.opacity);
    }

    void operator()(const Shape& shape) {
        if (!matrix_.map(shape.bounds).intersects(view_) || !use(matrix_ * shape.matrix)) return;
        trace(*shape.path, shape.fillRule);
        setPaint(shape.paint);
        if (!shape.stroke) return cairo_fill(context_);
        const Stroke& stroke = *shape.stroke;
        cairo_set_line_width(context_, stroke.width);
        cairo_set_line_cap(context_, static_cast<cairo_line_cap_t>(stroke.cap));
        cairo_set_line_join(context_, static_cast<cairo_line_join_t>(stroke.join));
        cairo_set_miter_limit(context_, stroke.miterLimit);
        cairo_set_dash(context_, stroke.dashes.data(), static_cast<int>(stroke.dashes.size()),
                       stroke.dashOffset);
        cairo_stroke(context_);
    }

    void operator()(const BeginLayer& layer) {
        cairo_save(context_);
        const Rect box = matrix_.map(layer.bounds).inflated(2).intersection(view_);
        cairo_identity_matrix(context_);
        if (!box.empty())
            cairo_rectangle(context_, int(box.left), int(box.top), int(box.width()), int(box.height()));
        cairo_clip(context_);
        if (layer.clip && use(matrix_)) {
            trace(*layer.clip, layer.clipRule);
            cairo_clip(context_);
        }
        cairo_push_group(context_);
        opacities_.push_back(layer.opacity);
    }

    void operator()(const EndLayer&) {
        cairo_pop_group_to_source(context_);
        cairo_paint_with_alpha(context_, opacities_.back());
        opacities_.pop_back();
        cairo_restore(context_);
    }

private:
    bool use(const Matrix& matrix) {
        if (!matrix.inverse()) return false;
        const cairo_matrix_t converted = toCairo(matrix);
        cairo_set_matrix(context_, &converted);
        return true;
    }

    void trace(const Path& path, FillRule rule) {
        cairo_set_fill_rule(context_, static_cast<cairo_fill_rule_t>(rule));
        const Point* p = path.points().data();
        for (const Path::Verb verb : path.verbs()) {
            switch (verb) {
                case Path::Verb::Move: cairo_move_to(context_, p->x, p->y), ++p; break;
                case Path::Verb::Line: cairo_line_to(context_, p->x, p->y), ++p; break;
                case Path::Verb::Cubic:
                    cairo_curve_to(context_, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                    p += 3;
                    break;
                case Path::Verb::Close: cairo_close_path(context_); break;
            }
        }
    }

    void setPaint(const Paint& paint) {
        const auto inverse = paint.gradient ? paint.gradient->matrix.inverse() : std::nullopt;
        if (!inverse) {
            const Color color = tint_.apply(paint.color);
            return cairo_set_source_rgba(context_, color.r, color.g, color.b, color.a);
        }
        const CairoPattern pattern(paint.gradient->kind == Gradient::Kind::Linear
                                       ? cairo_pattern_create_linear(0, 0, 1, 0)
                                       : cairo_pattern_create_radial(0, 0, 0, 0, 0, 1));
        for (const Gradient::Stop& stop : paint.gradient->stops) {
            const Color color = tint_.apply(stop.color);
            cairo_pattern_add_color_stop_rgba(pattern.get(), stop.offset, color.r, color.g, color.b,
                                              color.a * paint.color.a);
        }
        const cairo_matrix_t matrix = toCairo(*inverse);
        cairo_pattern_set_matrix(pattern.get(), &matrix);
        cairo_set_source(context_, pattern.get());
    }

    cairo_t* context_;
    Matrix matrix_;
    ColorTransform tint_;
    Rect view_;
    std::vector<double> opacities_;
};

}  // namespace

class Renderer::Pipeline {};

Renderer::Renderer(RendererOptions) {}
Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list, const Matrix& stageToPixels, Surface target) {
    const CairoContext context(cairo_create(wrapForCairo(target).get()));
    cairo_paint(context.get());
    Painter(context.get(), stageToPixels, {}, Rect::fromSize(0, 0, target.width, target.height)).paint(list);
}

}  // namespace torvane
