#pragma once

#include <cstddef>
#include <memory>

#include "render/surface.h"
#include "stage/draw_list.h"

namespace torvane {

struct RendererOptions {
    /// How many threads draw, the caller's included. 0 suits the number to the machine.
    int threads = 0;
    /// The most memory to spend on keeping still art as pixels. With 0, every frame is drawn afresh.
    std::size_t cacheBytes = std::size_t{96} << 20;
};

/// Turns draw lists into pixels. Keep one for as long as the window, since it learns from each frame what
/// to keep for the next (see docs/rendering.md).
class Renderer {
public:
    explicit Renderer(RendererOptions options = {});
    ~Renderer();

    /// Writes every pixel of `target`: the list over opaque black.
    void draw(const DrawList& list, const Matrix& stageToPixels, Surface target);

    /// The memory that cached art takes now.
    std::size_t cachedBytes() const;

private:
    struct Pipeline;
    std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace torvane
