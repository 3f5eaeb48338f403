#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "render/mosaic.h"
#include "render/occlusion.h"
#include "render/painter.h"

namespace torvane {

/// Neighbouring tiles that are still to be drawn. Together, they cost one pass over the drawing.
struct TileBatch {
    const Mosaic* mosaic;
    PixelBox box;
    std::vector<PlacedTile> tiles;  ///< On the mosaic's plane.

    void draw(Painter& painter) const;
};

/// Keeps large, detailed drawings as tiles while they do nothing but slide about, within a budget of memory.
class TileCache {
public:
    explicit TileCache(std::size_t budget) : budget_(budget) {}

    void beginFrame(const PixelBox& frame);

    /// Where the art's mosaic goes; nothing if the art is changing or cheap to draw. Ask from back to front.
    /// Each instance of a drawing gets a mosaic of its own, on its own fraction of a pixel, unless it is
    /// `faded`: a faded copy may stand half a pixel off, and shares the tiles of one already placed.
    std::optional<PlacedMosaic> place(const DrawArt& art, const Matrix& toPixels, bool faded = false);

    /// The tiles that show of a mosaic within `box`; nothing if this frame cannot afford the missing ones.
    /// Those join batches(), which must be drawn before the tiles are.
    std::optional<std::vector<PlacedTile>> claim(const PlacedMosaic& placed, const PixelBox& box,
                                                 const Occlusion& occlusion);
    const std::vector<TileBatch>& batches() const { return batches_; }

    /// The memory taken when the frame began, and set aside during it.
    std::size_t bytes() const { return bytes_; }

private:
    Mosaic& mosaicFor(const DrawArt& art, const Matrix& toPixels, bool faded);
    bool reserve(std::size_t tiles);
    void addToBatch(Mosaic& mosaic, Mosaic::Index index);
    void evictDownTo(std::size_t bytes);

    std::size_t budget_;
    std::unordered_multimap<const Drawing*, Mosaic> mosaics_;
    std::vector<TileBatch> batches_;
    std::size_t bytes_ = 0;
    std::size_t tilesAllowed_ = 0;  ///< How many more this frame may draw.
    std::int64_t frameNumber_ = 0;
    PixelBox frame_;
    Point nudge_;  ///< How far from its true place the last mosaic was put.
};

}  // namespace torvane
