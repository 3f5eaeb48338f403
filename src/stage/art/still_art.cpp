/*
 * Flattens a tree of SVG elements into a flat list of drawing items. The walk in `add` recurses
 * through groups and uses, composing style and matrix on the way down, and `addShape` emits the
 * fills and strokes at the leaves. Clips and fades become layer markers around the items they
 * affect. A clip path runs through the same walk into a scratch list, whose shapes are merged into
 * one outline. Geometry is cached per XML node until `trim`, so those nodes must not change while
 * the caches hold them.
 */
#include "stage/art/still_art.h"

#include <algorithm>
#include <array>

#include "stage/art/svg_path.h"
#include "stage/art/svg_values.h"
#include "stage/art/winding.h"

namespace torvane {
namespace {

using namespace std::string_view_literals;

// Groups count towards this as well as uses, since `add` takes one level for each element it
// enters.
constexpr int deepestUse = 120;
// These are skipped quietly among the children of a group. Another unknown tag gets as far as
// `geometryOf` and fails there.
constexpr std::array undrawnTags{"defs"sv,  "clipPath"sv, "linearGradient"sv, "radialGradient"sv,
                                 "title"sv, "desc"sv,     "t:timeline"sv,     "t:swap"sv};

// The `M` in front turns the list into path data: `0,0 10,0 10,10` is read as a move and two
// lines, because pairs after the first one of an `M` are lines.
Path polyline(const Element& element) {
    Path path = element.read(
        "points", [](std::string_view points) { return parsePath('M' + std::string(points)); }, Path{});
    if (element.tag() == "polygon" && !path.empty()) path.close();
    return path;
}

Path line(const Element& element) {
    Path path;
    path.moveTo({element.number("x1"), element.number("y1")});
    path.lineTo({element.number("x2"), element.number("y2")});
    return path;
}

Path box(const Element& element) {
    const Rect area = Rect::fromSize(element.number("x"), element.number("y"), element.number("width"),
                                     element.number("height"));
    if (area.empty()) element.fail("has a negative size");
    // A radius given alone serves both directions, so `rx="4"` without `ry` rounds by 4 and 4.
    return roundedBox(
        area, {element.number("rx", element.number("ry")), element.number("ry", element.number("rx"))});
}

// A circle has only `r`, which stands in for both radii. With centre 10,10 and `r` 5 the box runs
// from 5 to 15, and its corner arcs meet to form the whole outline.
Path ellipse(const Element& element) {
    const Point centre{element.number("cx"), element.number("cy")};
    const Point radii{element.number("rx", element.number("r")), element.number("ry", element.number("r"))};
    return roundedBox({centre.x - radii.x, centre.y - radii.y, centre.x + radii.x, centre.y + radii.y},
                      radii);
}

Path geometryOf(const Element& element) {
    const std::string_view tag = element.tag();
    if (tag == "path") return element.read("d", parsePath, Path{});
    if (tag == "rect") return box(element);
    if (tag == "circle" || tag == "ellipse") return ellipse(element);
    if (tag == "polygon" || tag == "polyline") return polyline(element);
    if (tag == "line") return line(element);
    element.fail("is not an element that the game draws");
}

/// Ends the layer that begins at `first`. One that only fades a single shape is folded into the shape.
void closeLayer(StillArt::Items& items, std::size_t first) {
    // A copy, because the branches below may erase the item it comes from.
    const BeginLayer layer = std::get<BeginLayer>(items[first]);
    // Nothing was drawn inside, so the marker goes too.
    if (items.size() == first + 1) {
        items.pop_back();
    } else if (items.size() == first + 2 && !layer.clip) {
        // The one item after the marker must be a shape, as a nested layer that survives takes
        // three items or more. An opacity of 0.5 over an alpha of 0.8 leaves 0.4. A shape with
        // both fill and stroke makes two items and keeps its layer, or the fill would show through
        // the stroke.
        items.erase(items.end() - 2);
        std::get<Shape>(items.back()).paint.color.a *= static_cast<float>(layer.opacity);
    } else {
        items.emplace_back(EndLayer{});
    }
}

}  // namespace

Matrix placeOf(const Element& element) {
    const Matrix matrix = element.read("transform", parseTransform, Matrix{});
    // The shift acts before the transform: `scale(2)` with `x="5"` moves the content by 10.
    return element.tag() == "use" ? matrix * Matrix::translation(element.number("x"), element.number("y"))
                                  : matrix;
}

double opacityOf(const Element& element) {
    return std::clamp(element.read("opacity", parseFraction, 1.0), 0.0, 1.0);
}

std::string wordsOf(const Element& element) {
    // Text is set as a single run with one style, so nested elements are refused.
    if (const auto inside = element.children(); !inside.empty())
        inside.front().fail("cannot stand inside a text");
    std::string words;
    for (const std::string_view word : split(element.node.text().get()))
        words.append(words.empty() ? "" : " ").append(word);
    return words;
}

std::vector<Element> drawnChildren(const Element& group) {
    std::vector<Element> children = group.children();
    std::erase_if(children,
                  [](const Element& child) { return std::ranges::count(undrawnTags, child.tag()) > 0; });
    return children;
}

Nesting::Nesting(int& depth, const Element& element) : depth_(depth) {
    // The check comes before the increment: when it throws, the destructor does not run, and the
    // count is still balanced.
    if (depth >= deepestUse) element.fail("contains itself");
    ++depth_;
}

void StillArt::add(Items& items, const Element& element, const Style& inherited, const Matrix& outer,
                   double opacity) {
    const Nesting nesting(depth_, element);
    const Style style = inherited.with(element);
    const Matrix matrix = outer * placeOf(element);

    BeginLayer layer{.opacity = opacity * opacityOf(element)};
    if (element.has("clip-path")) {
        // `matrix` already holds the element's own transform, so the clip moves along with the
        // element.
        Outline cut = cutOf(element, matrix);
        layer.clip = std::make_shared<const Path>(std::move(cut.path));
        layer.clipRule = cut.rule;
    }
    // Taken before the marker is added, so that `items[first]` is the marker when `closeLayer`
    // looks for it.
    const std::size_t first = items.size();
    // Decided now, since `layer` is moved from on the next line.
    const bool layered = layer.clip || layer.opacity < 1;
    if (layered) items.emplace_back(std::move(layer));

    if (element.tag() == "g") {
        // The children get an opacity of 1 because the layer already carries the fade; passing it
        // on would apply it twice.
        for (const Element& child : drawnChildren(element)) add(items, child, style, matrix, 1);
    } else if (element.tag() == "use") {
        add(items, element.target(), style, matrix, 1);
    } else {
        addShape(items, element, style, matrix);
    }
    if (layered) closeLayer(items, first);
}

void StillArt::addShape(Items& items, const Element& element, const Style& style, const Matrix& matrix) {
    const auto path = pathOf(element, style);
    if (path->empty()) return;
    // Only gradients depend on the bounds, which are those of the path before `matrix` is applied.
    const auto paint = [&](const Ink& ink) {
        return style.paint(ink, ink.gradient ? path->bounds() : Rect{});
    };

    // The fill goes in first so that the stroke is painted over it. A line encloses no area and
    // gets no fill.
    if (style.fill.kind != Ink::Kind::None && element.tag() != "line") {
        items.emplace_back(Shape{fillOf(element, path), matrix, paint(style.fill), style.fillRule});
    }
    if (style.outline.kind != Ink::Kind::None && style.stroke.width > 0) {
        items.emplace_back(Shape{path, matrix, paint(style.outline), FillRule::NonZero,
                                 std::make_shared<const Stroke>(style.stroke)});
    }
}

Outline StillArt::cutOf(const Element& element, const Matrix& matrix) {
    const Element clipPath = element.follow(element.text("clip-path"));
    if (clipPath.tag() != "clipPath") element.fail("clip-path: that is not a clipPath");

    Items shapes;
    // The style starts afresh from the `clipPath` itself, not from the element being clipped.
    // `matrix` is left out here because `outline.add` receives it below.
    for (const Element& child : drawnChildren(clipPath))
        add(shapes, child, Style{}.with(clipPath), placeOf(clipPath), 1);
    Outline outline;
    for (const Drawing::Item& item : shapes) {
        if (const Shape* shape = std::get_if<Shape>(&item)) outline.add(*shape, matrix);
    }
    return outline;
}

std::shared_ptr<const Path> StillArt::pathOf(const Element& element, const Style& style) {
    if (element.tag() == "text") {
        // Text is set anew on each call: its outline depends on the inherited font and alignment,
        // so the node alone could not serve as a key.
        const TextBlock block = typesetter_.set({wordsOf(element), style.shownFont(), style.align});
        auto letters = std::make_shared<Path>();
        letters->append(block.outline, Matrix::translation(element.number("x"), element.number("y")));
        return letters;
    }
    auto& path = paths_[element.node];
    // If this throws, the entry stays null and the next call tries again.
    if (!path) path = std::make_shared<const Path>(geometryOf(element));
    return path;
}

/// Strokes keep the path as written, since dashes run along it.
std::shared_ptr<const Path> StillArt::fillOf(const Element& element,
                                             const std::shared_ptr<const Path>& path) {
    if (element.tag() != "path") return path;
    auto& fill = fills_[element.node];
    if (!fill) {
        std::optional<Path> rewound = woundAlike(*path);
        // When there is nothing to rewind, the fill shares the path that the stroke uses.
        fill = rewound ? std::make_shared<const Path>(std::move(*rewound)) : path;
    }
    return fill;
}

}  // namespace torvane
