/*
 * Measures what is visible in a draw list, and lays cells out in a grid on one image. drawSheet
 * takes the largest view as the size of all cells, has chooseGrid settle columns and scale, and
 * then draws cell after cell with its label into its own part of the image. One scale holds for
 * the whole sheet, so pictures can be compared by size. Work on the pixels as a whole, the black
 * fill and the loss of colour, comes before and after the drawing.
 */
#include "sheet.h"

#include <algorithm>
#include <stdexcept>

#include "render/renderer.h"
#include "stage/numbers.h"

namespace torvane {
namespace {

constexpr Point comfortableSize{1600, 1200};
constexpr double largestAutomaticScale = 4;
constexpr double largestSide = 16000;
constexpr int labelHeight = 20;
constexpr int gutter = 2;
constexpr Color ink = Color::fromRgb(0x10161f);
constexpr Color paper = Color::fromRgb(0xf2e9d8);

struct Grid {
    int columns = 1;
    int rows = 1;
    double scale = 1;
};

DrawArt flat(Path path, Color color) {
    const Shape shape{.path = std::make_shared<Path>(std::move(path)), .paint = {color}};
    return {std::make_shared<Drawing>(std::vector<Drawing::Item>{shape})};
}

Point largestView(const std::vector<Cell>& cells) {
    Point size;
    for (const Cell& cell : cells)
        size = {std::max(size.x, cell.view.width()), std::max(size.y, cell.view.height())};
    return size;
}

/// Unless told otherwise, takes the number of columns that shows the cells largest.
Grid chooseGrid(int count, Point view, const SheetStyle& style) {
    const auto gridOf = [&](int columns) {
        // This rounds up: 7 cells in 3 columns need 3 rows. There must be at least one cell, as
        // zero columns would divide by zero.
        const int rows = (count + columns - 1) / columns;
        return Grid{columns, rows,
                    std::min({comfortableSize.x / (columns * view.x), comfortableSize.y / (rows * view.y),
                              largestAutomaticScale})};
    };
    Grid best = gridOf(std::min(count, style.columns.value_or(1)));
    for (int columns = 2; columns <= count && !style.columns; ++columns) {
        // On a tie the wider grid wins. Two cells of 100 by 100 reach the cap of 4 in one column
        // and in two, so they end up side by side.
        if (gridOf(columns).scale >= best.scale) best = gridOf(columns);
    }
    best.scale = style.scale.value_or(best.scale);
    return best;
}

void drawCell(Renderer& renderer, const Cell& cell, const SheetStyle& style, double scale, Surface target) {
    const Point size = Point{1.0 * target.width, 1.0 * target.height} / scale;
    // The view is centred, so a cell smaller than the largest one shows more of its surroundings
    // instead of being stretched.
    const Point corner = cell.view.centre() - size / 2;
    // One more pixel on every side keeps the background from ending short of the edge.
    const Rect shown = Rect::fromSize(corner.x, corner.y, size.x, size.y).inflated(1 / scale);

    DrawList list{flat(Path::rectangle(shown), style.background)};
    if (const auto y = style.groundY) {
        // Dividing by the scale turns pixels into units: the line is one pixel thick at any scale,
        // and the mark at x = 0 is six pixels long.
        list.push_back(flat(Path::rectangle({shown.left, *y, shown.right, *y + 1 / scale}), ink));
        list.push_back(flat(Path::rectangle({-0.5 / scale, *y, 0.5 / scale, *y + 6 / scale}), ink));
    }
    list.insert(list.end(), cell.list.begin(), cell.list.end());
    // The translation applies first and brings the corner to the origin; the scaling then turns
    // units into pixels.
    renderer.draw(list, Matrix::scaling(scale, scale) * Matrix::translation(-corner.x, -corner.y), target);
}

void drawLabel(Renderer& renderer, Typesetter& typesetter, const std::string& label, Surface target) {
    TextBlock text = typesetter.set({.text = label, .font = {.size = 14}, .align = TextAlign::Middle});
    // A label that is too wide is narrowed but keeps its height, and a short one is not stretched.
    // In 100 pixels, a text 196 wide is drawn at 100 / 200 = 0.5.
    const double squeeze = std::min(1.0, target.width / (text.width + 4));
    renderer.draw({flat(std::move(text.outline), paper)}, {squeeze, 0, 0, 1, target.width / 2.0, 15}, target);
}

void dropColour(Image& image) {
    for (std::uint32_t& pixel : image.pixels) {
        // The weights add up to 256, so the shift divides by their sum and white stays 255.
        const std::uint32_t value =
            (77 * (pixel >> 16 & 255) + 150 * (pixel >> 8 & 255) + 29 * (pixel & 255)) >> 8;
        // The multiplication copies the value into all three colour channels.
        pixel = 0xff000000 | value * 0x010101;
    }
}

Rect visibleBounds(const DrawArt& art) {
    Rect bounds;
    if (art.opacity <= 0) return bounds;
    for (const Drawing::Item& item : art.drawing->items()) {
        const auto* shape = std::get_if<Shape>(&item);
        if (!shape || shape->paint.color.a <= 0) continue;
        // Without a stroke the path itself is measured under the full matrix, which can be tighter
        // than mapping a finished box when the art is turned.
        bounds.include(shape->stroke ? art.matrix.map(shape->bounds)
                                     : shape->path->bounds(art.matrix * shape->matrix));
    }
    return bounds.intersection(art.matrix.map(art.drawing->bounds()));
}

}  // namespace

Rect visibleBounds(const DrawList& list) {
    Rect bounds;
    std::vector<Rect> layers;
    for (const DrawCommand& command : list) {
        if (const auto* layer = std::get_if<BeginLayer>(&command)) {
            // Each entry is already cut to the layers around it, so the last one alone is the
            // limit for the art inside.
            layers.push_back(layers.empty() ? layer->bounds : layers.back().intersection(layer->bounds));
        } else if (std::holds_alternative<EndLayer>(command)) {
            layers.pop_back();
        } else if (const auto* art = std::get_if<DrawArt>(&command)) {
            const Rect shown =
                layers.empty() ? visibleBounds(*art) : visibleBounds(*art).intersection(layers.back());
            if (!shown.empty()) bounds.include(shown);
        }
    }
    return bounds;
}

Image drawSheet(const std::vector<Cell>& cells, const SheetStyle& style, Typesetter& typesetter) {
    const int count = static_cast<int>(cells.size());
    const Point view = largestView(cells);
    const Grid grid = chooseGrid(count, view, style);
    // Both sides are held to 16000 pixels before the image is allocated, since --scale is not
    // capped by the automatic choice.
    if (std::max(view.x * grid.columns, view.y * grid.rows) * grid.scale > largestSide) {
        throw std::invalid_argument("the picture would be too large: lower --scale or narrow --view");
    }
    // Very flat art could round to 0 pixels, so a side has at least one.
    const int width = std::max(1, roundHalfUp(view.x * grid.scale));
    const int height = std::max(1, roundHalfUp(view.y * grid.scale));
    const bool labelled = count > 1;
    const int rowHeight = height + (labelled ? labelHeight : 0);

    // The gutter lies between columns and not after the last: 3 columns of 100 make 3 * 102 - 2 =
    // 304 pixels.
    Image image = blankImage(grid.columns * (width + gutter) - gutter, grid.rows * rowHeight);
    // This opaque black remains in the gutters, in unused places of the grid and behind the
    // labels.
    std::ranges::fill(image.pixels, 0xff000000);
    const Surface sheet = Surface::of(image);
    Renderer renderer({.threads = 1, .cacheBytes = 0});
    for (int i = 0; i < count; ++i) {
        const int x = i % grid.columns * (width + gutter);
        const int y = i / grid.columns * rowHeight;
        drawCell(renderer, cells[i], style, grid.scale, sheet.part(x, y, width, height));
        if (labelled)
            drawLabel(renderer, typesetter, cells[i].label, sheet.part(x, y + height, width, labelHeight));
    }
    // Coming last, this takes the colour from the background and labels as well as the art.
    if (style.grey) dropColour(image);
    return image;
}

}  // namespace torvane
