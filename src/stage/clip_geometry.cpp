// The clip as something with a shape: measuring it, hitting it and drawing it.

#include <cmath>

#include "stage/clip.h"
#include "stage/definition.h"

namespace torvane {
namespace {

// An outer layer counts the contents of inner ones through their own commands, not through their
// marks. It therefore ignores an inner clip and may come out larger than what shows.
struct ExtentOf {
    Rect operator()(const DrawArt& art) const { return art.matrix.map(art.drawing->bounds()); }
    Rect operator()(const DrawImage& picture) const {
        return picture.matrix.map(Rect::fromSize(0, 0, picture.image->width, picture.image->height));
    }
    Rect operator()(const BeginLayer&) const { return {}; }
    Rect operator()(const EndLayer&) const { return {}; }
};

/// Makes a layer of the commands from `first` on.
void wrap(DrawList& list, std::size_t first, BeginLayer layer) {
    for (std::size_t i = first; i < list.size(); ++i) layer.bounds.include(std::visit(ExtentOf{}, list[i]));
    if (layer.clip) layer.bounds = layer.bounds.intersection(layer.clip->bounds());
    // Inserting at `first` leaves that index pointing at the new BeginLayer, so a later wrap from
    // the same index encloses this one.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(first), std::move(layer));
    list.emplace_back(EndLayer{});
}

// The outline is copied into a path of its own, in the list's coordinates, so the list may outlive
// the outline passed in.
void cut(DrawList& list, std::size_t first, const Outline& outline, const Matrix& matrix) {
    auto path = std::make_shared<Path>();
    path->append(outline.path, matrix);
    wrap(list, first, {.clip = std::move(path), .clipRule = outline.rule});
}

void fade(DrawList& list, std::size_t first, double opacity) {
    // A lone drawing already fades as a whole, so it needs no layer. Several commands do: two
    // opaque ones, each faded to 0.5, would cover 0.75 where they overlap.
    DrawArt* only = list.size() == first + 1 ? std::get_if<DrawArt>(&list.back()) : nullptr;
    if (only) {
        only->opacity *= opacity;
    } else {
        wrap(list, first, {.opacity = opacity});
    }
}

}  // namespace

// Computed on first use and then kept, so a change to transform_ shows only once matrix_ has been
// emptied.
const Matrix& Clip::matrix() const {
    if (!matrix_) matrix_ = transform_.matrix();
    return *matrix_;
}

Matrix Clip::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

Point Clip::fromStage(Point onStage) const {
    // A clip scaled flat has no inverse; the default matrix then stands in for it.
    return stageMatrix().inverse().value_or(Matrix{}).map(onStage);
}

Rect Clip::ownBounds() const {
    return definition_->drawing ? definition_->drawingMatrix.map(definition_->drawing->bounds()) : Rect{};
}

// Children are measured directly under the combined matrix rather than by mapping a finished box,
// which keeps rotated boxes tighter. The cut comes last because it trims the children too; masks
// and visibility play no part.
Rect Clip::boundsUnder(const Matrix& matrix) const {
    Rect box = matrix.map(ownBounds());
    for (const auto& child : children_) box.include(child->boundsUnder(matrix * child->matrix()));
    return definition_->cut ? box.intersection(definition_->cut->path.bounds(matrix)) : box;
}

void Clip::setWidth(double width) {
    const double natural = localBounds().width();
    // The sign of the old scale is kept, so a mirrored clip stays mirrored: natural width 50,
    // scale -1 and a width of 100 give -2. A clip without width keeps its scale.
    if (natural > 0) setScaleX(std::copysign(width / natural, scaleX()));
}

void Clip::setHeight(double height) {
    const double natural = localBounds().height();
    if (natural > 0) setScaleY(std::copysign(height / natural, scaleY()));
}

bool Clip::ownShapeCovers(Point local) const {
    if (!definition_->drawing) return false;
    const auto toDrawing = definition_->drawingMatrix.inverse();
    return toDrawing && definition_->drawing->covers(toDrawing->map(local));
}

// Visibility and alpha are not asked, so a hidden clip can still be hit, and can still serve as a
// mask in cutsAway.
bool Clip::hitTest(Point onStage) const {
    const auto toLocal = stageMatrix().inverse();
    return !removed_ && toLocal && covers(toLocal->map(onStage));
}

bool Clip::covers(Point local) const {
    // Tested before the children, since a cut or mask applies to the whole subtree. Each child
    // then repeats the test in its own space.
    if (cutsAway(local)) return false;
    return ownShapeCovers(local) || std::ranges::any_of(children_, [local](const auto& child) {
               const auto toChild = child->matrix().inverse();
               return toChild && child->covers(toChild->map(local));
           });
}

Color Clip::ownColor() const {
    DrawList list;
    drawOwn(list, {}, {});
    return sampleColor(list, ownBounds().centre());
}

bool Clip::cutsAway(Point local) const {
    if (definition_->cut && !definition_->cut->contains(local)) return true;
    const auto mask = mask_.lock();
    // The mask may sit elsewhere in the tree, so the two meet in stage coordinates. One that has
    // gone or been removed stops cutting.
    return mask && !mask->removed_ && !mask->hitTest(toStage(local));
}

void Clip::collectOutline(Outline& outline, const Matrix& matrix) const {
    if (definition_->drawing) {
        // Only the shapes count; layer marks inside the drawing, with their clips, are passed
        // over.
        for (const Drawing::Item& item : definition_->drawing->items()) {
            if (const Shape* shape = std::get_if<Shape>(&item))
                outline.add(*shape, matrix * definition_->drawingMatrix);
        }
    }
    for (const auto& child : children_) child->collectOutline(outline, matrix * child->matrix());
}

void Clip::drawOwn(DrawList& list, const Matrix& matrix, const ColorTransform& tint) const {
    if (definition_->drawing)
        list.emplace_back(DrawArt{definition_->drawing, matrix * definition_->drawingMatrix, tint});
}

void Clip::draw(DrawList& list, const Matrix& outer, const ColorTransform& outerTint) const {
    if (!visible_ || alpha_ <= 0) return;
    const Matrix onStage = outer * matrix();
    const ColorTransform tint = outerTint * tint_;

    const std::size_t first = list.size();
    drawOwn(list, onStage, tint);
    for (const auto& child : children_) child->draw(list, onStage, tint);
    // With nothing drawn there is nothing to wrap, and no empty layers reach the list.
    if (list.size() == first) return;

    // Each step wraps from the same `first`, so the mask ends up outermost. Fading goes first
    // because the marks added by a cut would hide a lone drawing from fade.
    if (alpha_ < 1) fade(list, first, alpha_);
    if (definition_->cut) cut(list, first, *definition_->cut, onStage);
    if (const auto mask = mask_.lock(); mask && !mask->removed_) {
        Outline outline;
        // This outline is already in stage units, hence the plain matrix for the cut.
        mask->collectOutline(outline, mask->stageMatrix());
        cut(list, first, outline, {});
    }
}

}  // namespace torvane
