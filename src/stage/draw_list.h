#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "stage/drawing.h"

namespace torvane {

/// A drawing is the same object from frame to frame, and between clips of one symbol, so a renderer may
/// cache by its address for as long as it holds a reference.
struct DrawArt {
    std::shared_ptr<const Drawing> drawing;
    Matrix matrix;
    ColorTransform tint;
    double opacity = 1;  ///< Of the drawing as a whole.
};

/// One unit of the picture's space is one of its pixels.
struct DrawImage {
    std::shared_ptr<const Image> image;
    Matrix matrix;
    ColorTransform tint;
    double opacity = 1;
};

/// Everything a renderer needs to know about one frame, back to front, in stage units.
using DrawCommand = std::variant<DrawArt, DrawImage, BeginLayer, EndLayer>;
using DrawList = std::vector<DrawCommand>;

/// The colour that the list paints at one point, over black. It needs no renderer, so the game is the
/// same whether it is drawn or not.
Color sampleColor(const DrawList& list, Point point);

}  // namespace torvane
