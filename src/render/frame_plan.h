#pragma once

#include <optional>
#include <vector>

#include "render/occlusion.h"
#include "render/tile_cache.h"

namespace torvane {

/// How one frame is to be drawn: what shows of a draw list, and which of that comes from tiles. It refers
/// to the list and to the cache's tiles, and any number of threads may draw from it at once.
class FramePlan {
public:
    FramePlan(const DrawList& list, const Matrix& stageToPixels, const PixelBox& frame, TileCache& cache);

    void draw(const Canvas& band, Painter& painter) const;

private:
    struct Step {
        const DrawCommand* command;
        Matrix toPixels;
        PixelBox box;  ///< All that it can touch. Empty when nothing of it shows.
        bool inLayer = false;
        std::optional<PlacedMosaic> mosaic;
        std::optional<std::vector<PlacedTile>> tiles;
    };

    void addSteps(const DrawList& list, const Matrix& stageToPixels, TileCache& cache);
    void claimTiles(Step& step, TileCache& cache);
    static void draw(const Step& step, Painter& painter);

    PixelBox frame_;
    std::vector<Step> steps_;
    Occlusion occlusion_;
};

}  // namespace torvane
