#pragma once

#include <span>
#include <vector>

#include "render/canvas.h"
#include "render/pixels.h"
#include "stage/path.h"

namespace torvane {

/// Pixels side by side that a shape covers equally.
struct Span {
    int x;
    int y;
    int length;
    Cover cover;
};

/// Finds how much of each pixel a filled path covers. Every edge adds to the cells it crosses the change in
/// coverage that it makes there, and a running sum along each row gives the coverage itself. Only those
/// cells are visited, so a shape costs its outline and not its area.
class ScanConverter {
public:
    /// The spans within `window`, row by row. They last until the next call.
    std::span<const Span> convert(const Path& path, const Matrix& toPixels, FillRule rule,
                                  const PixelBox& window);

private:
    void prepare(const PixelBox& window);
    void addPath(const Path& path, const Matrix& toWindow);
    void addCubic(Point from, Point control1, Point control2, Point to, int splitsLeft);
    void addLine(Point from, Point to);
    void addEdge(Point top, Point bottom, float direction);
    void addCrossing(int row, float left, float right, float height);
    void sweepRow(int row, FillRule rule);

    PixelBox window_;
    int cellsPerRow_ = 0;
    int wordsPerRow_ = 0;
    // Both are all zero between calls.
    std::vector<float> cells_;
    std::vector<std::uint64_t> touched_;  ///< A bit for each cell.
    std::vector<Span> spans_;
};

}  // namespace torvane
