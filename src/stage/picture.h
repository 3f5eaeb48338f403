#pragma once

#include "stage/clip.h"

namespace torvane {

/// Shows a loaded picture, one unit to a pixel, with its top-left corner on the origin.
class Picture final : public Clip {
public:
    explicit Picture(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

private:
    Rect ownBounds() const override { return Rect::fromSize(0, 0, image_->width, image_->height); }
    bool ownShapeCovers(Point local) const override { return ownBounds().contains(local); }

    void drawOwn(DrawList& list, const Matrix& matrix, const ColorTransform& tint) const override {
        list.emplace_back(DrawImage{image_, matrix, tint});
    }

    std::shared_ptr<const Image> image_;
};

}  // namespace torvane
