/*
 * Plans a frame in two passes and then draws it band by band. addSteps() walks the list forwards
 * and gives each command its matrix and the box it can touch. The constructor then walks the steps
 * backwards, from the topmost down, so that opaque tiles are known before the art beneath them is
 * judged. Drawing only reads the finished plan, replaying in list order the steps that meet a
 * band.
 */
#include "render/frame_plan.h"

#include <ranges>

namespace torvane {
namespace {

/// Leaves room for a mosaic's snap to whole pixels.
PixelBox reachOf(const Rect& bounds, const Matrix& toPixels) {
    return PixelBox::around(toPixels.map(bounds).inflated(1));
}

}  // namespace

FramePlan::FramePlan(const DrawList& list, const Matrix& stageToPixels, const PixelBox& frame,
                     TileCache& cache)
    : frame_(frame), occlusion_(frame) {
    // Comes before the cache is asked to place or claim anything for this frame.
    cache.beginFrame(frame);
    addSteps(list, stageToPixels, cache);
    for (Step& step : steps_ | std::views::reverse) {
        // Only drawings are dropped or given tiles. Layer ends stay, so that they remain paired.
        if (!std::holds_alternative<DrawArt>(*step.command)) continue;
        if (occlusion_.hides(step.box)) {
            // The step keeps its place in the list, but an empty box meets no band.
            step.box = {};
        } else if (step.mosaic) {
            claimTiles(step, cache);
        }
    }
}

void FramePlan::addSteps(const DrawList& list, const Matrix& stageToPixels, TileCache& cache) {
    // The innermost open layer is at the back, and the frame itself at the bottom, so more than
    // one window means that a layer is open.
    std::vector<PixelBox> windows{frame_};
    std::vector<bool> faded{false};
    steps_.reserve(list.size());
    for (const DrawCommand& command : list) {
        // An EndLayer takes its box here, before its window is popped, and so gets the very box of
        // its BeginLayer. An image has no bounds worked out and keeps the whole window.
        Step step{&command, stageToPixels, windows.back(), windows.size() > 1};
        if (const auto* art = std::get_if<DrawArt>(&command)) {
            step.toPixels = stageToPixels * art->matrix;
            step.box = step.box.intersection(reachOf(art->drawing->bounds(), step.toPixels));
            if (step.box.empty() || toCover(art->opacity) == 0) continue;
            step.mosaic = cache.place(*art, step.toPixels, faded.back());
            // The snapped matrix replaces the exact one, so that art painted directly for want of
            // tiles still lands where its mosaic would.
            if (step.mosaic) step.toPixels = step.mosaic->toPixels();
        } else if (const auto* layer = std::get_if<BeginLayer>(&command)) {
            step.box = step.box.intersection(reachOf(layer->bounds, stageToPixels));
            windows.push_back(step.box);
            // Passed down to inner layers: one of opacity 1 inside one of 0.5 still counts as
            // faded.
            faded.push_back(faded.back() || layer->opacity < 1);
        } else if (std::holds_alternative<EndLayer>(command)) {
            windows.pop_back();
            faded.pop_back();
        }
        steps_.push_back(step);
    }
}

void FramePlan::claimTiles(Step& step, TileCache& cache) {
    step.tiles = cache.claim(*step.mosaic, step.box, occlusion_);
    // Art in a layer hides nothing, however opaque, since the layer as a whole may yet be blended
    // with what lies below.
    if (!step.tiles || step.inLayer || std::get<DrawArt>(*step.command).opacity < 1) return;
    for (const PlacedTile& placed : *step.tiles) {
        // Every claimed tile is drawn, but only an opaque one may rule out what is under it.
        if (placed.tile->opaque()) occlusion_.cover(placed.box.intersection(frame_));
    }
}

void FramePlan::draw(const Canvas& band, Painter& painter) const {
    // Where opaque tiles hide the whole band, a black ground would be painted over anyway.
    if (!occlusion_.hides(band.box)) {
        for (int y = band.box.top; y < band.box.bottom; ++y)
            blendColor(band.at(band.box.left, y), band.box.width(), opaqueBlack);
    }
    painter.start(band);
    // The two ends of a layer have the same box, so a band takes both or neither.
    for (const Step& step : steps_) {
        if (step.box.intersects(band.box)) draw(step, painter);
    }
}

void FramePlan::draw(const Step& step, Painter& painter) {
    if (const auto* art = std::get_if<DrawArt>(step.command)) {
        // No list of tiles means that the drawing is painted afresh; an empty list draws nothing.
        if (!step.tiles) return painter.draw(*art->drawing, step.toPixels, art->tint, art->opacity);
        const Cover opacity = toCover(art->opacity);
        for (const PlacedTile& placed : *step.tiles) placed.tile->draw(painter.canvas(), placed.box, opacity);
    } else if (const auto* picture = std::get_if<DrawImage>(step.command)) {
        painter.draw(*picture->image, step.toPixels * picture->matrix, picture->tint, picture->opacity);
    } else if (const auto* layer = std::get_if<BeginLayer>(step.command)) {
        painter.beginLayer(*layer, step.toPixels);
    } else {
        painter.endLayer();
    }
}

}  // namespace torvane
