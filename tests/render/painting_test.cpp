#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pictures.h"
#include "render/cairo_handles.h"
#include "stage/art/svg_path.h"
#include "stage/art/winding.h"

namespace torvane {
namespace {

constexpr int width = 200;
constexpr int height = 150;
const Paint white{{1, 1, 1}};

Image draw(const DrawList& list, const Matrix& matrix = {}) {
    Renderer renderer({.threads = 1});
    return drawn(renderer, list, matrix, width, height);
}

/// An open, curved outline with a hole that winds the same way.
Path leaf() {
    Path path;
    path.moveTo({-40, -20});
    path.cubicTo({-10, -60}, {30, -40}, {50, 0});
    path.lineTo({20, 35});
    path.cubicTo({0, 10}, {-20, 50}, {-45, 20});
    path.append(Path::rectangle({-20, -15, 10, 5}), {});
    return path;
}

Image drawWithCairo(const Shape& shape, const Matrix& m) {
    Image image = blankImage(width, height);
    const CairoContext owner(cairo_create(wrapForCairo(Surface::of(image)).get()));
    cairo_t* context = owner.get();
    cairo_paint(context);
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(context, &matrix);
    const Point* p = shape.path->points().data();
    for (const Path::Verb verb : shape.path->verbs()) {
        if (verb == Path::Verb::Move) cairo_move_to(context, p->x, p->y), ++p;
        if (verb == Path::Verb::Line) cairo_line_to(context, p->x, p->y), ++p;
        if (verb == Path::Verb::Cubic)
            cairo_curve_to(context, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y), p += 3;
        if (verb == Path::Verb::Close) cairo_close_path(context);
    }
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_set_fill_rule(
        context, shape.fillRule == FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(context);
    return image;
}

TEST(Painting, FillsAsCairoDoesWhereverTheFrameCutsTheShape) {
    for (const FillRule rule : {FillRule::NonZero, FillRule::EvenOdd}) {
        const Shape shape = filled(leaf(), white, rule);
        for (int turn = 0; turn < 24; ++turn) {
            const double scale = std::pow(1.22, turn) * 0.4;
            const Matrix matrix =
                Matrix::translation(turn * 53 % 210, turn * 37 % 160) * Matrix::rotation(turn * 45) *
                Matrix::scaling(turn % 2 ? scale : -scale, scale) * Matrix::translation(-20, -30);
            EXPECT_LE(difference(draw({artOf({shape})}, matrix), drawWithCairo(shape, matrix)), 40)
                << "turn " << turn;
        }
    }
}

TEST(Painting, AgreesWithTheStagesOwnSampleOfGradientsLayersAndPictures) {
    const auto shaded = [](Gradient::Kind kind, const Matrix& matrix) {
        const std::vector<Gradient::Stop> stops{{0.1, {1, 0, 0}}, {0.5, {0, 1, 0, 0.5f}}, {0.9, {0, 0, 1}}};
        return Paint{{0, 0, 0, 0.8f}, std::make_shared<Gradient>(Gradient{kind, matrix, stops})};
    };
    const ColorTransform tint{0.5f, 0.8f, 1, 0, 0.2f, 0};
    DrawArt pair = artOf({filled(Path::rectangle({10, 10, 60, 100}), white),
                          filled(Path::rectangle({40, 30, 90, 120}), {{1, 0, 0}})});
    pair.opacity = 0.5;
    DrawArt glow = artOf({filled(Path::rectangle({0, 0, 200, 150}),
                                 shaded(Gradient::Kind::Radial, {80, 0, 20, 50, 120, 70}))});
    glow.tint = tint;
    const Rect window{70, 20, 190, 140};
    const DrawList list{
        artOf(
            {filled(Path::rectangle({0, 0, 200, 70}), shaded(Gradient::Kind::Linear, {0, 70, -70, 0, 0, 0})),
             filled(Path::rectangle({0, 70, 180, 150}),
                    shaded(Gradient::Kind::Linear, {150, 40, -40, 150, 0, 70}))}),
        pair,
        BeginLayer{.opacity = 0.7, .clip = std::make_shared<Path>(Path::rectangle(window)), .bounds = window},
        glow,
        EndLayer{},
        DrawImage{std::make_shared<Image>(Image{1, 1, {0x80604020}}), {30, 0, 0, 30, 100, 110}, tint, 0.9},
    };
    const Image image = draw(list);
    for (int y = 0; y < height; y += 7) {
        for (int x = 0; x < width; x += 7) {
            const std::uint32_t expected = 0xff000000 | sampleColor(list, {x + 0.5, y + 0.5}).rgb();
            ASSERT_LE(difference(image.pixels[y * width + x], expected), 4) << x << ", " << y;
        }
    }
}

TEST(Painting, KeepsWhatSticksOutOfAPath) {
    Path arrow;
    arrow.moveTo({20, 30});
    arrow.lineTo({80, 50});
    arrow.lineTo({20, 70});
    Shape mitred = filled(arrow, white);
    mitred.stroke = std::make_shared<Stroke>(Stroke{.width = 20, .cap = Stroke::Cap::Square});
    const Image image = draw({artOf({mitred})});
    EXPECT_EQ(image.pixels[50 * width + 105], 0xffffffff) << "the tip of the join";
    EXPECT_EQ(image.pixels[35 * width + 8], 0xffffffff) << "the corner of a cap";

    Path hump;
    hump.cubicTo({0, 9000}, {100, 0}, {200, 0});
    EXPECT_NEAR(artOf({filled(hump, white)}).drawing->bounds().bottom, 4000, 0.01);
}

TEST(Painting, ShowsNoSeamBetweenFiguresWoundAlikeAndKeepsTheirHoles) {
    const Path wall = parsePath("M10 10h40.5v60H10z M50.5 70h40V10h-40z M20 20v10h10V20z M60 20h10v10H60z");
    const Image image = draw({artOf({filled(woundAlike(wall).value(), white)})});
    EXPECT_EQ(image.pixels[40 * width + 50], 0xffffffff);
    EXPECT_EQ(image.pixels[25 * width + 25], 0xff000000);
    EXPECT_EQ(image.pixels[25 * width + 65], 0xff000000);
}

TEST(Painting, SurvivesMatricesThatMakeNoSense) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Shape outline = filled(leaf(), white);
    outline.stroke =
        std::make_shared<Stroke>(Stroke{.width = 3, .join = Stroke::Join::Round, .dashes = {4, 2}});
    for (const double scale : {0.0, 1e-300, 1e12, 1e300, infinity, std::nan("")}) {
        DrawArt art = artOf({filled(leaf(), white), outline});
        art.matrix = {scale, 0, 0, 1, 50, 50};
        const BeginLayer masked{.clip = outline.path, .bounds = {-1, -1, 1, 1}};
        draw({masked, art, EndLayer{}}, {1, 0, 0, scale * 1e7, 50, 50});
        const Image image = draw({art, artOf({filled(Path::rectangle({0, 0, width, height}), {{0, 0, 1}})})});
        EXPECT_EQ(std::ranges::count(image.pixels, 0xff0000ff), width * height) << scale;
    }
}

}  // namespace
}  // namespace torvane
