#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "render/tile.h"
#include "stage/draw_list.h"

namespace torvane {

/// One drawing at one scale, rotation and tint, as tiles on a plane of pixels of its own.
struct Mosaic {
    struct Index {
        int row;
        int column;

        PixelBox box() const {
            return PixelBox{0, 0, Tile::size, Tile::size}.moved(column * Tile::size, row * Tile::size);
        }
        auto operator<=>(const Index&) const = default;
    };

    struct Slot {
        Tile tile;
        std::int64_t lastUsed = 0;
    };

    std::shared_ptr<const Drawing> drawing;
    Matrix toPlane;
    ColorTransform tint;
    std::map<Index, Slot> slots;
    std::int64_t firstSeen = 0;  ///< The first of the frames in a row that end with `lastSeen`.
    std::int64_t lastSeen = 0;
};

/// A mosaic in a frame, its plane moved by whole pixels.
struct PlacedMosaic {
    Mosaic* mosaic;
    int x;
    int y;

    Matrix toPixels() const { return Matrix::translation(x, y) * mosaic->toPlane; }
};

/// A tile in a frame.
struct PlacedTile {
    Tile* tile;
    PixelBox box;
};

}  // namespace torvane
