#include "render/renderer.h"

#include "render/frame_plan.h"
#include "render/worker_pool.h"

namespace torvane {
namespace {

/// A band this high stays in a core's own cache while everything is painted over it.
constexpr int bandHeight = 64;
constexpr int mostThreads = 8;

int threadsFor(const RendererOptions& options) {
    return options.threads > 0 ? options.threads
                               : std::clamp<int>(std::thread::hardware_concurrency(), 1, mostThreads);
}

}  // namespace

struct Renderer::Pipeline {
    TileCache cache;
    std::vector<Painter> painters;
    WorkerPool workers{static_cast<int>(painters.size())};

    Pipeline(std::size_t cacheBytes, int threads) : cache(cacheBytes), painters(threads) {}
};

Renderer::Renderer(RendererOptions options)
    : pipeline_(std::make_unique<Pipeline>(options.cacheBytes, threadsFor(options))) {}

Renderer::~Renderer() = default;

void Renderer::draw(const DrawList& list, const Matrix& stageToPixels, Surface target) {
    const Canvas frame{target.pixels, target.stride, {0, 0, target.width, target.height}};
    if (frame.box.empty()) return;
    const FramePlan plan(list, stageToPixels, frame.box, pipeline_->cache);

    const std::vector<TileBatch>& batches = pipeline_->cache.batches();
    pipeline_->workers.run(static_cast<int>(batches.size()),
                           [&](int index, int worker) { batches[index].draw(pipeline_->painters[worker]); });

    // From the bottom up: the ground is busier than the sky, and the quick jobs are best left for last.
    const int bands = (target.height + bandHeight - 1) / bandHeight;
    pipeline_->workers.run(bands, [&](int index, int worker) {
        const int top = (bands - 1 - index) * bandHeight;
        plan.draw(frame.part(frame.box.intersection({0, top, target.width, top + bandHeight})),
                  pipeline_->painters[worker]);
    });
}

std::size_t Renderer::cachedBytes() const {
    return pipeline_->cache.bytes();
}

}  // namespace torvane
