#include <gtest/gtest.h>

#include "pictures.h"

namespace torvane {
namespace {

constexpr int width = 400;
constexpr int height = 230;
constexpr int roundingError = 3;

/// Enough triangles, scattered over 1200 x 600, for the drawing to be worth caching.
Path confetti(int seed) {
    Path path;
    for (int i = 0; i < 200; ++i) {
        const Point corner{i % 20 * 60 + (i * seed) % 17 - 300.3, i / 20 * 60 + (i * seed) % 13 - 150.6};
        path.moveTo(corner);
        path.lineTo(corner + Point{37, 9});
        path.lineTo(corner + Point{11, 41});
    }
    return path;
}

/// A backdrop, a figure that a wall half hides, the wall, and a masked, faded and tinted foreground.
DrawList scene() {
    DrawArt foreground = artOf({filled(confetti(7), {{1, 1, 1, 0.7f}})});
    foreground.tint = ColorTransform::offset(-90, 0, -40);
    foreground.opacity = 0.6;
    const Rect window{20.5, 30, 330, 200};
    return {
        artOf({filled(Path::rectangle({-300, -150, 900, 450}), {{0.2f, 0.3f, 0.6f}}),
               filled(confetti(3), {{1, 0.5f, 0}})}),
        artOf({filled(Path::rectangle({100, 60, 140, 150}), {{0, 1, 0}})}),
        artOf({filled(Path::rectangle({-300, 100, 900, 450}), {{0.4f, 0.1f, 0.1f}}),
               filled(confetti(5), {{0, 0, 0, 0.5f}})}),
        BeginLayer{.opacity = 0.9, .clip = std::make_shared<Path>(Path::rectangle(window)), .bounds = window},
        foreground,
        EndLayer{},
    };
}

Image direct(const DrawList& list, const Matrix& camera) {
    Renderer renderer({.threads = 1, .cacheBytes = 0});
    return drawn(renderer, list, camera, width, height);
}

TEST(TileCache, ShowsWhatDirectDrawingShowsThroughPansZoomsAndTints) {
    DrawList list = scene();
    Renderer renderer({.threads = 3});
    for (int frame = 0; frame < 24; ++frame) {
        const double zoom = frame < 8 ? 1 : frame < 12 ? 1 + frame * 0.05 : 2.3;
        if (frame == 18) std::get<DrawArt>(list.front()).tint = ColorTransform::offset(60, 0, 0);
        const Matrix camera{zoom, 0, 0, zoom, 90.0 - frame * 13, frame * 7 - 80.0};
        EXPECT_LE(difference(drawn(renderer, list, camera, width, height), direct(list, camera)),
                  roundingError)
            << "frame " << frame;
    }
    EXPECT_GT(renderer.cachedBytes(), 0u);
}

TEST(TileCache, SnapsASlidingDrawingToTheNearestPixel) {
    const DrawList list{scene().front()};
    Renderer renderer;
    for (int frame = 0; frame < 4; ++frame)
        drawn(renderer, list, Matrix::translation(0.25, 0), width, height);
    const Image slid = drawn(renderer, list, Matrix::translation(10.6, -3.8), width, height);
    EXPECT_LE(difference(slid, direct(list, Matrix::translation(10.25, -4))), roundingError);
}

TEST(TileCache, AFadedCopySharesTheTilesOfWhatItCopies) {
    const DrawArt original = artOf({filled(confetti(3), {{1, 0.5f, 0}})});
    DrawArt copy = original;
    copy.matrix = Matrix::translation(13, 7);
    const Rect everywhere{-400, -200, 1000, 500};
    const DrawList alone{original};
    const DrawList doubled{original, BeginLayer{.opacity = 0.4, .bounds = everywhere}, copy, EndLayer{}};

    Renderer single({.threads = 2});
    Renderer twice({.threads = 2});
    for (int frame = 0; frame < 8; ++frame) {
        // Whole pixels, so that the copy's tiles stand exactly where it does.
        const Matrix camera = Matrix::translation(40 - frame * 9, frame * 4 - 20);
        drawn(single, alone, camera, width, height);
        EXPECT_LE(difference(drawn(twice, doubled, camera, width, height), direct(doubled, camera)),
                  roundingError)
            << "frame " << frame;
    }
    EXPECT_GT(single.cachedBytes(), 0u);
    EXPECT_LT(twice.cachedBytes(), single.cachedBytes() * 3 / 2);
}

TEST(TileCache, KeepsToItsBudgetAndLetsGoOfOldArt) {
    constexpr std::size_t budget = 1'200'000;
    DrawList list = scene();
    Renderer renderer({.cacheBytes = budget});
    for (int frame = 0; frame < 30; ++frame) {
        const Matrix camera{3, 0, 0, 3, 500.0 - frame * 70, -200};
        EXPECT_LE(difference(drawn(renderer, list, camera, width, height), direct(list, camera)),
                  roundingError);
        EXPECT_LE(renderer.cachedBytes(), budget);
    }
    EXPECT_GT(renderer.cachedBytes(), budget / 2);

    const std::weak_ptr<const Drawing> backdrop = std::get<DrawArt>(list.front()).drawing;
    list.clear();
    for (int frame = 0; frame < 1000; ++frame) drawn(renderer, list, {}, 1, 1);
    EXPECT_EQ(renderer.cachedBytes(), 0u);
    EXPECT_TRUE(backdrop.expired());
}

TEST(TileCache, GivesTheSamePixelsOnAnyNumberOfThreads) {
    const DrawList list = scene();
    Renderer one({.threads = 1});
    Renderer many({.threads = 5});
    for (int frame = 0; frame < 8; ++frame) {
        const Matrix camera = Matrix::translation(frame * 17.3, frame * -5.9) * Matrix::rotation(4);
        EXPECT_EQ(
            difference(drawn(one, list, camera, width, height), drawn(many, list, camera, width, height)), 0);
    }
}

}  // namespace
}  // namespace torvane
