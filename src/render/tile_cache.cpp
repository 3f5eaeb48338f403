#include "render/tile_cache.h"

#include "stage/numbers.h"

namespace torvane {
namespace {

/// Anything smaller or plainer is cheap to draw, and may be part of a figure, which must move smoothly.
constexpr double leastSide = 320;
constexpr std::size_t leastPoints = 400;

/// A zoom is at rest while it would move no pixel of the frame further than this.
constexpr double restingDrift = 0.05;
constexpr int framesToRest = 2;
constexpr int framesToForget = 20 * ticksPerSecond;

/// New tiles in one frame may cover it this many times. Other art waits, drawn directly, for its turn.
constexpr int newCoversPerFrame = 2;
/// A batch stays within a block of this many tiles, so that the threads all get some.
constexpr int blockColumns = 16;
constexpr int blockRows = 2;

constexpr double farthestOrigin = 1e8;

bool worthKeeping(const Drawing& drawing, const Matrix& toPixels) {
    const Rect box = toPixels.map(drawing.bounds());
    if (!(std::max(box.width(), box.height()) >= leastSide &&
          std::hypot(toPixels.tx, toPixels.ty) < farthestOrigin))
        return false;
    std::size_t points = 0;
    for (const Drawing::Item& item : drawing.items()) {
        const auto* shape = std::get_if<Shape>(&item);
        if (!shape) continue;
        points += shape->path->points().size();
        const bool radial = shape->paint.gradient && shape->paint.gradient->kind == Gradient::Kind::Radial;
        if (radial || points >= leastPoints) return true;
    }
    return false;
}

/// The furthest that a corner of the frame lies from its true place, when `kept` stands in for the matrix
/// whose inverse is given and the two agree in the centre.
double drift(const Matrix& kept, const Matrix& fromPixels, const PixelBox& frame) {
    const Matrix error = kept * fromPixels;
    return std::max(std::abs(error.a - 1) * frame.width() + std::abs(error.c) * frame.height(),
                    std::abs(error.b) * frame.width() + std::abs(error.d - 1) * frame.height()) /
           2;
}

int floorDivide(int value, int divisor) {
    return value / divisor - (value % divisor < 0);
}

std::vector<Mosaic::Index> indicesUnder(const PixelBox& box) {
    std::vector<Mosaic::Index> indices;
    for (int row = floorDivide(box.top, Tile::size); row * Tile::size < box.bottom; ++row) {
        for (int column = floorDivide(box.left, Tile::size); column * Tile::size < box.right; ++column) {
            indices.push_back({row, column});
        }
    }
    return indices;
}

Mosaic::Index blockOf(const PixelBox& box) {
    return {floorDivide(box.top, blockRows * Tile::size), floorDivide(box.left, blockColumns * Tile::size)};
}

}  // namespace

void TileBatch::draw(Painter& painter) const {
    painter.startBlank(box);
    painter.draw(*mosaic->drawing, mosaic->toPlane, mosaic->tint, 1);
    for (const PlacedTile& placed : tiles) placed.tile->capture(painter.canvas().part(placed.box));
}

void TileCache::beginFrame(const PixelBox& frame) {
    // New tiles were reckoned at their largest.
    for (const TileBatch& batch : batches_) {
        for (const PlacedTile& placed : batch.tiles) bytes_ -= Tile::mostBytes - placed.tile->bytes();
    }
    batches_.clear();
    std::erase_if(mosaics_, [this](const auto& entry) {
        const Mosaic& mosaic = entry.second;
        const bool stale = frameNumber_ - mosaic.lastSeen > (mosaic.slots.empty() ? 0 : framesToForget);
        if (!stale) return false;
        for (const auto& [index, slot] : mosaic.slots) bytes_ -= slot.tile.bytes();
        return true;
    });
    ++frameNumber_;
    frame_ = frame;
    nudge_ = {};
    tilesAllowed_ = newCoversPerFrame * (frame.width() / Tile::size + 2) * (frame.height() / Tile::size + 2);
}

std::optional<PlacedMosaic> TileCache::place(const DrawArt& art, const Matrix& toPixels, bool faded) {
    if (budget_ == 0 || !worthKeeping(*art.drawing, toPixels) || !toPixels.inverse()) return {};
    Mosaic& mosaic = mosaicFor(art, toPixels, faded);
    const bool shared = mosaic.lastSeen == frameNumber_;
    if (mosaic.lastSeen < frameNumber_ - 1) mosaic.firstSeen = frameNumber_;
    mosaic.lastSeen = frameNumber_;
    if (frameNumber_ - mosaic.firstSeen < framesToRest) return {};

    // A new mosaic starts out as far off as the one behind it, so that the layers of a scene all step to
    // the next pixel together. One that is shared keeps the plane that its first instance gave it.
    if (mosaic.slots.empty() && !shared) mosaic.toPlane = Matrix::translation(nudge_.x, nudge_.y) * toPixels;
    const Point centre = frame_.rect().centre();
    const Point offset = centre - mosaic.toPlane.map(toPixels.inverse()->map(centre));
    const PlacedMosaic placed{&mosaic, roundHalfUp(offset.x), roundHalfUp(offset.y)};
    nudge_ = {placed.x - offset.x, placed.y - offset.y};
    return placed;
}

Mosaic& TileCache::mosaicFor(const DrawArt& art, const Matrix& toPixels, bool faded) {
    const Matrix fromPixels = *toPixels.inverse();
    for (auto [entry, end] = mosaics_.equal_range(art.drawing.get()); entry != end; ++entry) {
        Mosaic& mosaic = entry->second;
        // Each instance of a symbol has its own, and so its own fraction of a pixel.
        const bool free = faded || mosaic.lastSeen != frameNumber_;
        if (free && mosaic.tint == art.tint && drift(mosaic.toPlane, fromPixels, frame_) <= restingDrift)
            return mosaic;
    }
    const Mosaic made{
        .drawing = art.drawing, .toPlane = toPixels, .tint = art.tint, .firstSeen = frameNumber_};
    return mosaics_.emplace(art.drawing.get(), made)->second;
}

std::optional<std::vector<PlacedTile>> TileCache::claim(const PlacedMosaic& placed, const PixelBox& box,
                                                        const Occlusion& occlusion) {
    Mosaic& mosaic = *placed.mosaic;
    std::vector<PlacedTile> tiles;
    std::vector<Mosaic::Index> missing;
    for (const Mosaic::Index index : indicesUnder(box.moved(-placed.x, -placed.y))) {
        const PixelBox inFrame = index.box().moved(placed.x, placed.y);
        if (occlusion.hides(inFrame.intersection(frame_))) continue;
        if (const auto slot = mosaic.slots.find(index); slot == mosaic.slots.end()) {
            missing.push_back(index);
        } else {
            // A tile that another instance claimed in this frame may still be waiting in a batch.
            const bool claimedNow = slot->second.lastUsed == frameNumber_;
            slot->second.lastUsed = frameNumber_;
            if (claimedNow || !slot->second.tile.empty()) tiles.push_back({&slot->second.tile, inFrame});
        }
    }
    if (!reserve(missing.size())) return {};
    for (const Mosaic::Index index : missing) {
        addToBatch(mosaic, index);
        tiles.push_back({&mosaic.slots[index].tile, index.box().moved(placed.x, placed.y)});
    }
    return tiles;
}

bool TileCache::reserve(std::size_t tiles) {
    const std::size_t wanted = tiles * Tile::mostBytes;
    if (tiles > tilesAllowed_ || wanted > budget_) return false;
    // Clearing more than is needed keeps this rare.
    if (bytes_ + wanted > budget_) evictDownTo((budget_ - wanted) / 8 * 7);
    if (bytes_ + wanted > budget_) return false;
    bytes_ += wanted;
    tilesAllowed_ -= tiles;
    return true;
}

void TileCache::addToBatch(Mosaic& mosaic, Mosaic::Index index) {
    Mosaic::Slot& slot = mosaic.slots[index];
    slot.lastUsed = frameNumber_;
    const PixelBox box = index.box();
    const auto batch = std::ranges::find_if(batches_, [&](const TileBatch& other) {
        return other.mosaic == &mosaic && blockOf(other.box) == blockOf(box);
    });
    if (batch == batches_.end()) return batches_.push_back({&mosaic, box, {{&slot.tile, box}}});
    batch->box = batch->box.joined(box);
    batch->tiles.push_back({&slot.tile, box});
}

/// Oldest first. What the last frame used stays, as this one may be about to ask for it.
void TileCache::evictDownTo(std::size_t bytes) {
    std::map<std::int64_t, std::size_t> bytesByLastUse;
    for (const auto& [drawing, mosaic] : mosaics_) {
        for (const auto& [index, slot] : mosaic.slots) bytesByLastUse[slot.lastUsed] += slot.tile.bytes();
    }
    std::int64_t cutOff = -1;
    for (const auto& [lastUsed, freed] : bytesByLastUse) {
        if (bytes_ <= bytes || lastUsed >= frameNumber_ - 1) break;
        bytes_ -= freed;
        cutOff = lastUsed;
    }
    for (auto& [drawing, mosaic] : mosaics_) {
        std::erase_if(mosaic.slots, [=](const auto& entry) { return entry.second.lastUsed <= cutOff; });
    }
}

}  // namespace torvane
