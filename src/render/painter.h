#pragma once

#include <vector>

#include "render/scan_converter.h"
#include "stage/draw_list.h"

namespace torvane {

/// Draws art on a canvas from its outlines, skipping whatever lies outside. Each thread needs its own.
class Painter {
public:
    void start(const Canvas& canvas) { canvas_ = canvas; }
    /// Starts on a transparent canvas of the painter's own, which lasts until the next such start.
    void startBlank(const PixelBox& box) { start(Canvas::blank(box, blank_)); }
    /// Where drawing goes now: the innermost open layer, if there is one. Its box may be empty.
    const Canvas& canvas() const { return canvas_; }

    // In all of these, `toPixels` starts from the space of the first argument.
    void draw(const Drawing& drawing, const Matrix& toPixels, const ColorTransform& tint, double opacity);
    void draw(const Image& image, const Matrix& toPixels, const ColorTransform& tint, double opacity);
    void beginLayer(const BeginLayer& layer, const Matrix& toPixels);
    void endLayer();

private:
    struct OpenLayer {
        Canvas beneath;
        const Path* clip;
        FillRule clipRule;
        Matrix toPixels;
        Cover opacity;
    };

    void drawItems(const Drawing& drawing, const Matrix& toPixels, const ColorTransform& tint,
                   double opacity);
    void drawShape(const Shape& shape, const Matrix& toPixels, const ColorTransform& tint, double opacity);

    Canvas canvas_;
    ScanConverter converter_;
    std::vector<OpenLayer> layers_;
    std::vector<std::vector<Pixel>> layerPixels_;  ///< For each depth; kept to save allocating.
    std::vector<Pixel> blank_;
};

}  // namespace torvane
