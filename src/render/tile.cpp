/*
 * Reduces a square of rendered pixels to a single colour where it can, and later blends either
 * form onto a canvas. capture() picks the form, and draw() tells them apart by whether pixels_ is
 * empty.
 */
#include "render/tile.h"

namespace torvane {

void Tile::capture(const Canvas& square) {
    const Surface source = square.surface();
    Pixel inAll = ~Pixel{0};
    Pixel inAny = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            inAll &= source.row(y)[x];
            inAny |= source.row(y)[x];
        }
    }
    color_ = inAll;
    opaque_ = alphaOf(inAll) == fullCover;
    // The AND and the OR agree only if all the pixels are identical, and inAll is then the colour
    // itself.
    if (inAll == inAny) return;
    pixels_.reserve(size * size);
    for (int y = 0; y < size; ++y) pixels_.insert(pixels_.end(), source.row(y), source.row(y) + size);
}

void Tile::draw(const Canvas& canvas, const PixelBox& place, Cover opacity) const {
    const PixelBox box = place.intersection(canvas.box);
    for (int y = box.top; y < box.bottom; ++y) {
        Pixel* run = canvas.at(box.left, y);
        if (pixels_.empty()) {
            blendColor(run, box.width(), faded(color_, opacity));
            continue;
        }
        // A tile placed at left -10 on a canvas that begins at 0 is read from column 10.
        const Pixel* row = &pixels_[(y - place.top) * size + (box.left - place.left)];
        if (opaque_ && opacity == fullCover) {
            std::copy_n(row, box.width(), run);
        } else {
            blendRow(run, box.width(), row, opacity);
        }
    }
}

}  // namespace torvane
