/*
 * Resolves presentation attributes into a `Style`, and a `Style` into paints and fonts.
 * `Style::with` copies the inherited style and offers each attribute to the paint, stroke and
 * lettering readers in turn; each returns false for a name that is not its own, and a name that
 * none of them takes is an error. Inks stay symbolic while styles are handed down. Only
 * `Style::paint` settles them, because `currentColor` needs the final colour and a gradient may
 * need the bounds of the shape.
 */
#include "stage/art/style.h"

#include <algorithm>
#include <array>

#include "stage/art/svg_values.h"

namespace torvane {
namespace {

using namespace std::string_view_literals;

/// The attributes that are read elsewhere, or only matter to a browser.
constexpr std::array otherAttributes{"d"sv,       "href"sv,    "transform"sv,    "x"sv,
                                     "y"sv,       "id"sv,      "opacity"sv,      "width"sv,
                                     "height"sv,  "cx"sv,      "cy"sv,           "r"sv,
                                     "rx"sv,      "ry"sv,      "x1"sv,           "y1"sv,
                                     "x2"sv,      "y2"sv,      "points"sv,       "clip-path"sv,
                                     "class"sv,   "name"sv,    "viewBox"sv,      "xmlns"sv,
                                     "xmlns:t"sv, "version"sv, "t:name"sv,       "t:frames"sv,
                                     "t:on"sv,    "t:pivot"sv, "t:hidden"sv,     "t:pass-through"sv,
                                     "t:mask"sv,  "t:tint"sv,  "t:class"sv,      "t:behind"sv,
                                     "t:box"sv,   "t:align"sv, "t:line-height"sv};

// Each branch replaces the whole ink, which clears a colour or gradient left from the parent, but
// carries the opacity over. That belongs to a separate attribute, which may come before or after
// this one.
void readInk(Ink& ink, std::string_view value, const Element& element) {
    if (value == "none") {
        ink = {.opacity = ink.opacity};
    } else if (value == "currentColor") {
        // Kept as a kind and not as a colour, so an element further in that sets `color` also
        // changes a fill it inherits.
        ink = {.kind = Ink::Kind::Current, .opacity = ink.opacity};
    } else if (value.starts_with("url(")) {
        ink = {.kind = Ink::Kind::Gradient, .gradient = element.follow(value), .opacity = ink.opacity};
    } else {
        ink = {.kind = Ink::Kind::Flat, .color = parseColor(value), .opacity = ink.opacity};
    }
}

double parseOpacity(std::string_view value) {
    // Values out of range are pulled in and not refused: `150%` gives 1.
    return std::clamp(parseFraction(value), 0.0, 1.0);
}

double parseLength(std::string_view value) {
    const double length = parseNumber(value);
    if (length < 0) throw SyntaxError("must not be negative");
    return length;
}

std::vector<double> parseDashes(std::string_view value) {
    std::vector<double> dashes;
    if (value == "none") return dashes;
    for (const std::string_view word : split(value, " ,")) dashes.push_back(parseLength(word));
    // Dashes that are all zero would never advance along the path, so `0 0` means a solid line,
    // like `none`.
    if (std::ranges::all_of(dashes, [](double dash) { return dash == 0; })) dashes.clear();
    return dashes;
}

// The result tells whether the name is known, not whether the style changed.
bool readPaint(Style& style, std::string_view name, std::string_view value, const Element& element) {
    if (name == "fill") {
        readInk(style.fill, value, element);
    } else if (name == "stroke") {
        readInk(style.outline, value, element);
    } else if (name == "color") {
        // Here `currentColor` means the inherited colour, which the copied style already holds.
        if (value != "currentColor") style.current = parseColor(value);
    } else if (name == "fill-opacity") {
        style.fill.opacity = parseOpacity(value);
    } else if (name == "stroke-opacity") {
        style.outline.opacity = parseOpacity(value);
    } else if (name == "fill-rule" || name == "clip-rule") {
        // One field serves both rules, which is how a `clip-rule` reaches the shapes that
        // `StillArt::cutOf` collects.
        style.fillRule =
            parseChoice<FillRule>(value, {{"nonzero", FillRule::NonZero}, {"evenodd", FillRule::EvenOdd}});
    } else {
        return false;
    }
    return true;
}

bool readStroke(Stroke& stroke, std::string_view name, std::string_view value) {
    using Cap = Stroke::Cap;
    using Join = Stroke::Join;
    if (name == "stroke-width") {
        stroke.width = parseLength(value);
    } else if (name == "stroke-linecap") {
        stroke.cap =
            parseChoice<Cap>(value, {{"butt", Cap::Butt}, {"round", Cap::Round}, {"square", Cap::Square}});
    } else if (name == "stroke-linejoin") {
        stroke.join = parseChoice<Join>(
            value, {{"miter", Join::Miter}, {"round", Join::Round}, {"bevel", Join::Bevel}});
    } else if (name == "stroke-miterlimit") {
        stroke.miterLimit = parseLength(value);
    } else if (name == "stroke-dasharray") {
        stroke.dashes = parseDashes(value);
    } else if (name == "stroke-dashoffset") {
        // Unlike the lengths above, an offset may be negative.
        stroke.dashOffset = parseNumber(value);
    } else {
        return false;
    }
    return true;
}

bool readLettering(Style& style, std::string_view name, std::string_view value) {
    if (name == "font-family") {
        style.font.family = value;
    } else if (name == "font-size") {
        style.font.size = parseLength(value);
    } else if (name == "font-weight") {
        style.font.bold =
            parseChoice<bool>(value, {{"normal", false}, {"400", false}, {"bold", true}, {"700", true}});
    } else if (name == "font-style") {
        style.font.italic = parseChoice<bool>(value, {{"normal", false}, {"italic", true}});
    } else if (name == "letter-spacing") {
        style.font.letterSpacing = parseNumber(value);
    } else if (name == "text-anchor") {
        style.align = parseChoice<TextAlign>(
            value, {{"start", TextAlign::Start}, {"middle", TextAlign::Middle}, {"end", TextAlign::End}});
    } else {
        return false;
    }
    return true;
}

std::vector<Gradient::Stop> readStops(const Element& gradient, Color current) {
    // Stops of its own win over those of the gradient that `href` names.
    const bool borrows = !gradient.child("stop") && gradient.has("href");
    // `current` comes from the style of the shape being painted, not from where the gradient
    // stands in its file.
    const auto parseStopColor = [current](std::string_view text) {
        return text == "currentColor" ? current : parseColor(text);
    };

    std::vector<Gradient::Stop> stops;
    for (const Element& stop : (borrows ? gradient.target() : gradient).children()) {
        Color color = stop.read("stop-color", parseStopColor, Color{});
        // The stop's opacity replaces the alpha of its colour and is not multiplied with it.
        color.a = stop.read("stop-opacity", parseOpacity, 1.f);
        // Offsets never run backwards: 0.6 followed by 0.4 is stored as 0.6 and 0.6.
        stops.push_back(
            {std::max(stop.read("offset", parseOpacity, 0.0), stops.empty() ? 0 : stops.back().offset),
             color});
    }
    // `Style::paint` takes the last stop without checking, so a gradient must have at least one.
    if (stops.empty()) gradient.fail("has no stops");
    return stops;
}

Gradient readGradient(const Element& element, const Rect& bounds, Color current) {
    const auto value = [&](const char* name, double fallback) {
        return element.read(name, parseFraction, fallback);
    };
    // These would change the picture, so they are reported and not ignored.
    for (const char* unsupported : {"fx", "fy", "spreadMethod"}) {
        if (element.has(unsupported)) element.fail("has the unknown attribute " + inQuotes(unsupported));
    }

    Gradient gradient{.stops = readStops(element, current)};
    if (element.tag() == "linearGradient") {
        const Point from{value("x1", 0), value("y1", 0)};
        const Point span = Point{value("x2", 1), value("y2", 0)} - from;
        // Maps the unit x axis onto the gradient's line, with the y axis a quarter turn from it
        // and of equal length. From 10,0 to 30,0 the matrix is 20, 0, 0, 20, 10, 0, so that 0
        // lands on x 10 and 1 on x 30.
        gradient.matrix = {span.x, span.y, -span.y, span.x, from.x, from.y};
    } else if (element.tag() == "radialGradient") {
        gradient.kind = Gradient::Kind::Radial;
        // Maps the unit circle onto the circle of radius `r` around the centre.
        gradient.matrix = {value("r", 0.5), 0, 0, value("r", 0.5), value("cx", 0.5), value("cy", 0.5)};
    } else {
        element.fail("is used as a gradient");
    }

    // On the left, so it acts on the gradient after that has been placed by its own coordinates.
    gradient.matrix = element.read("gradientTransform", parseTransform, Matrix{}) * gradient.matrix;
    if (element.text("gradientUnits") != "userSpaceOnUse" && !bounds.empty()) {
        // Stretches the unit square over the shape's bounds. It must come last, as
        // `gradientTransform` is also written in those units. For bounds 40 wide and 20 high at
        // 10,10, the point 0.5,0.5 lands on 30,20.
        gradient.matrix =
            Matrix{bounds.width(), 0, 0, bounds.height(), bounds.left, bounds.top} * gradient.matrix;
    }
    return gradient;
}

}  // namespace

Style Style::with(const Element& element) const {
    Style style = *this;
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        // Skipped by name, so that the final failure is left for attributes that no code here
        // expects.
        if (std::ranges::find(otherAttributes, name) != otherAttributes.end()) continue;
        const auto take = [&](std::string_view value) {
            // The readers share no names, so their order does not affect the result.
            return readPaint(style, name, value, element) || readStroke(style.stroke, name, value) ||
                   readLettering(style, name, value);
        };
        if (!element.read(attribute.name(), take, false))
            element.fail("has the unknown attribute " + inQuotes(name));
    }
    // Has to follow the loop, since it overrides the family and weight inherited from outside.
    if (element.tag() == "use" || element.tag() == "t:swap") style.takeTypefaceOfTarget(element);
    return style;
}

void Style::takeTypefaceOfTarget(const Element& use) {
    const Element target = use.target();
    // Within one file the typeface is inherited as usual. Either font attribute on the use itself
    // keeps both family and weight as they are.
    if (target.file == use.file || use.has("font-family") || use.has("font-weight")) return;
    const Font home = Style{}.with({target.file, target.file->document.child("svg")}).font;
    // Size, slant and letter spacing still come from the use.
    font.family = home.family;
    font.bold = home.bold;
}

Style Style::around(const Element& element) {
    const Element parent{element.file, element.node.parent()};
    // Climbs to the root first and applies the attributes on the way back, so the nearest ancestor
    // wins. The element's own attributes are left out; callers add them through `with`.
    return parent.node.type() == pugi::node_element ? around(parent).with(parent) : Style{};
}

Paint Style::paint(const Ink& ink, const Rect& bounds) const {
    Paint paint{ink.kind == Ink::Kind::Current ? current : ink.color};
    if (ink.kind == Ink::Kind::Gradient) {
        Gradient gradient = readGradient(ink.gradient, bounds, current);
        // A linear gradient whose ends coincide, or a radial one with `r` 0, gives a matrix that
        // cannot be inverted.
        if (gradient.matrix.inverse()) {
            paint.gradient = std::make_shared<const Gradient>(std::move(gradient));
        } else {
            paint.color = gradient.stops.back().color;  // As a browser paints a gradient of no length.
        }
    }
    // Applied last, so it also fades the stop colour chosen above: 0.5 on a stop of alpha 0.5
    // gives 0.25.
    paint.color.a *= static_cast<float>(ink.opacity);
    return paint;
}

Font Style::shownFont() const {
    Font shown = font;
    // This family counts as bold whatever the weight says. The change is made on a copy, so an
    // element inside that picks another family does not inherit it.
    shown.bold = font.bold || font.family == "Bebas Neue";
    return shown;
}

}  // namespace torvane
