/*
 * Turns SVG elements into Definitions, each held in a Blueprint while it is made. A plain element
 * is built from its contents, a use is derived from a copy of its target, and finish then adds
 * look, cut, pivot and timeline. On the way, each child is flattened into loose shapes, placed as
 * a clip, or dissolved into its parent. Loose shapes have to be gathered before a part is added,
 * or the drawing order is lost. Blueprints are cached by element and style and shared, so changes
 * are made to copies.
 */
#include "stage/art/art_compiler.h"

#include <algorithm>
#include <utility>

#include "stage/art/svg_values.h"
#include "stage/art/timeline_builder.h"

namespace torvane {
namespace {

bool isUse(const Element& element) {
    return element.tag() == "use";
}

bool isMarkedAsClip(const Element& element) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        if (std::string_view(attribute.name()).starts_with("t:")) return true;
    }
    return element.isSymbol() || element.child("t:timeline") ||
           (isUse(element) && !element.children().empty());
}

/// The element that has the attribute: this one, or else the one it uses.
Element holderOf(const Element& element, const char* attribute) {
    return element.has(attribute) || !isUse(element) ? element : holderOf(element.target(), attribute);
}

/// A `*` stands for the two text styles.
std::vector<std::string> namesOf(const Element& element) {
    const std::string name(holderOf(element, "t:name").text("t:name"));
    const std::size_t star = name.find('*');
    if (star == name.npos) return {name};
    return {std::string(name).replace(star, 1, "1"), std::string(name).replace(star, 1, "2")};
}

Point pivotOf(const Element& element) {
    return element.read("t:pivot", parsePoint, Point{});
}

TextBox readTextBox(const Element& element, const Style& style) {
    using Align = TextBox::Align;
    const auto parseAlign = [](std::string_view word) {
        return parseChoice<Align>(
            word, {{"top", Align::Top}, {"middle", Align::Middle}, {"bottom", Align::Bottom}});
    };
    const Rect box = element.read("t:box", parseBox, Rect{});
    return {box,
            style.shownFont(),
            style.paint(style.fill, box),
            style.align,
            element.read("t:align", parseAlign, Align::Middle),
            element.number("t:line-height", TextBox{}.lineHeight),
            wordsOf(element)};
}

// For a use, the clip arrives as a copy of its target's. Alpha and tint therefore multiply with
// what is there, as 0.5 on 0.5 gives 0.25, while hidden and pass-through keep the copied value
// unless the element sets its own.
void readLook(Definition& clip, const Element& element) {
    clip.source = element.source();
    if (element.isSymbol() && clip.symbol.empty()) clip.symbol = element.text("id");
    if (element.has("t:class")) clip.symbol = element.text("t:class");
    if (element.has("viewBox")) clip.viewBox = element.read("viewBox", parseBox, Rect{});
    clip.alpha *= opacityOf(element);
    clip.tint = element.read("t:tint", parseTint, ColorTransform{}) * clip.tint;
    clip.hidden = element.read("t:hidden", parseYesNo, clip.hidden);
    clip.passThrough = element.read("t:pass-through", parseYesNo, clip.passThrough);
}

// Two sets of spans share a frame exactly when a span of one starts within the other. Frames 1 to
// 5 and 4 to 8 meet at 4, which only the second test finds, so both directions are tried.
bool overlap(const Placement& a, const Placement& b) {
    return std::ranges::any_of(a.frames, [&](FrameSpan span) { return b.isOn(span.first); }) ||
           std::ranges::any_of(b.frames, [&](FrameSpan span) { return a.isOn(span.first); });
}

void checkNames(const Definition& clip, const Element& element) {
    for (auto child = clip.placements.begin(); child != clip.placements.end(); ++child) {
        const auto clashes = [&](const Placement& other) {
            return other.name == child->name && overlap(other, *child);
        };
        if (!child->name.empty() && std::any_of(clip.placements.begin(), child, clashes)) {
            element.fail("has two children named " + inQuotes(child->name) + " on the same frame");
        }
        if (!child->mask.empty() && std::ranges::count(clip.placements, child->mask, &Placement::name) == 0) {
            element.fail("has no child " + inQuotes(child->mask) + " to use as a mask");
        }
    }
}

// A child without a clock passes on the need of its synced parts, so the flag climbs through
// nested clips.
bool followsParentClock(const Placement& child) {
    const Timeline::Clock clock = child.definition->timeline->clock;
    return clock == Timeline::Clock::Synced ||
           (clock == Timeline::Clock::None && child.definition->hasSyncedParts);
}

std::ptrdiff_t indexOfPart(const Definition& clip, std::string_view name, const Element& asker) {
    const auto part = std::ranges::find(clip.placements, name, &Placement::name);
    // Parts without a name hold an empty one, so an empty name is refused here rather than matched
    // to the first of them.
    if (name.empty() || part == clip.placements.end()) asker.fail("there is no part " + inQuotes(name));
    return part - clip.placements.begin();
}

}  // namespace

// The placements and partStyles run in parallel: swap looks up a part's style by the part's index,
// so whatever adds or moves one has to do the same to the other.
void ArtCompiler::Blueprint::add(Placement placement, const Style& style) {
    clip.placements.push_back(std::move(placement));
    partStyles.push_back(style);
    timelineIsStale = true;
}

// The first shapes become the clip's own drawing. Shapes that come after a part get a nameless
// part, which keeps their place in the order: shape, clip, shape ends as one drawing and two
// placements.
void ArtCompiler::Blueprint::gatherLoose() {
    if (loose.empty()) return;
    auto drawing = std::make_shared<const Drawing>(std::exchange(loose, {}));
    if (!clip.drawing && clip.placements.empty()) {
        clip.drawing = std::move(drawing);
        clip.drawingMatrix = {};
    } else {
        add({.definition = std::make_shared<const Definition>(Definition{.drawing = std::move(drawing)})},
            {});
    }
}

void ArtCompiler::Blueprint::transform(const Matrix& matrix) {
    if (matrix == Matrix{}) return;
    clip.drawingMatrix = matrix * clip.drawingMatrix;
    for (Placement& child : clip.placements) {
        if (child.joint.empty()) child.matrix = matrix * child.matrix;
    }
    if (clip.cut) {
        // The outline may be shared with the blueprint that this one was copied from, so a moved
        // copy replaces it.
        Outline moved{.rule = clip.cut->rule};
        moved.path.append(clip.cut->path, matrix);
        clip.cut = std::make_shared<const Outline>(std::move(moved));
    }
    timelineIsStale = true;
}

std::shared_ptr<const Definition> ArtCompiler::compile(std::string_view name) {
    if (const auto known = byName_.find(name); known != byName_.end()) return known->second;
    const Element element = files_.named(name);
    return byName_.emplace(name, definitionIn(blueprintOf(element, Style::around(element)))).first->second;
}

void ArtCompiler::trim() {
    byName_.clear();
    blueprints_.clear();
    stillArt_.trim();
}

std::shared_ptr<const Definition> ArtCompiler::definitionIn(
    const std::shared_ptr<const Blueprint>& blueprint) {
    // Points at the clip inside the blueprint but shares ownership of the whole, so a definition
    // in use keeps its blueprint alive after trim.
    return {blueprint, &blueprint->clip};
}

std::shared_ptr<const ArtCompiler::Blueprint> ArtCompiler::blueprintOf(const Element& element,
                                                                       const Style& inherited) {
    const Nesting nesting(depth_, element);
    const Style style = inherited.with(element);
    for (const auto& [known, blueprint] : blueprints_[element.node]) {
        if (known == style) return blueprint;
    }
    Blueprint blueprint = isUse(element) ? derive(element, style) : build(element, style);
    finish(blueprint, element);
    return blueprints_[element.node]
        .emplace_back(style, std::make_shared<const Blueprint>(std::move(blueprint)))
        .second;
}

ArtCompiler::Blueprint ArtCompiler::build(const Element& element, const Style& style) {
    Blueprint blueprint;
    if (element.has("t:box")) {
        if (element.tag() != "text") element.fail("only a text can have a t:box");
        blueprint.clip.textBox = readTextBox(element, style);
    } else {
        // The context leaves out the element's own transform and opacity. The first goes into the
        // Placement and the second into the clip's alpha, so using them here too would apply them
        // twice.
        addContents(blueprint, element, {style});
    }
    blueprint.gatherLoose();
    return blueprint;
}

/// A `use` starts as a copy of what it uses, and so shares its drawings.
ArtCompiler::Blueprint ArtCompiler::derive(const Element& use, const Style& style) {
    const Element target = use.target();
    Blueprint blueprint = *blueprintOf(target, style);
    if (!target.isSymbol()) {
        const Point pivot = pivotOf(target);
        // The target's finish moved its pivot to the origin. With a pivot of (10, 5) the contents
        // went by (-10, -5); this brings them back and then applies the target's own transform, as
        // SVG does for a used element.
        blueprint.transform(placeOf(target) * Matrix::translation(pivot.x, pivot.y));
    }
    // Swaps come first, so they can name only parts that came with the target, not those that this
    // use adds.
    for (const Element& child : use.children()) {
        if (child.tag() == "t:swap") swap(blueprint, child);
    }
    for (const Element& child : drawnChildren(use)) {
        if (child.has("t:behind")) {
            addBehind(blueprint, child, style);
        } else {
            addElement(blueprint, child, {style});
        }
    }
    blueprint.gatherLoose();
    return blueprint;
}

void ArtCompiler::addContents(Blueprint& blueprint, const Element& element, const Context& context) {
    if (element.tag() == "g" || element.tag() == "svg") {
        for (const Element& child : drawnChildren(element)) addElement(blueprint, child, context);
    } else if (isUse(element)) {
        addElement(blueprint, element.target(), context);
    } else {
        stillArt_.addShape(blueprint.loose, element, context.style, context.matrix);
    }
}

void ArtCompiler::addElement(Blueprint& blueprint, const Element& element, const Context& context) {
    const Nesting nesting(depth_, element);
    // Without clips inside, the whole subtree becomes loose shapes. A cut element is placed like a
    // clip because finish stores the cut in a Definition. Any other group or use dissolves,
    // handing its style, transform and opacity down to its contents.
    if (!holdsClips(element)) {
        stillArt_.add(blueprint.loose, element, context.style, context.matrix, context.opacity);
    } else if (isClip(element) || element.has("clip-path")) {
        place(blueprint, element, context);
    } else {
        addContents(blueprint, element,
                    {context.style.with(element), context.matrix * placeOf(element),
                     context.opacity * opacityOf(element)});
    }
}

void ArtCompiler::place(Blueprint& blueprint, const Element& element, const Context& context) {
    const Point pivot = pivotOf(element);
    Placement placement{.definition = definitionIn(blueprintOf(element, context.style)),
                        .matrix = context.matrix * placeOf(element) * Matrix::translation(pivot.x, pivot.y),
                        .opacity = context.opacity,
                        .joint = std::string(element.text("t:on")),
                        .mask = std::string(element.text("t:mask"))};
    placement.frames = element.read("t:frames", parseFrameSpans, placement.frames);

    // Shapes met so far have to go in ahead of this part, or they would end up after it.
    blueprint.gatherLoose();
    for (std::string& name : namesOf(element)) {
        placement.name = std::move(name);
        blueprint.add(placement, context.style.with(element));
    }
}

void ArtCompiler::swap(Blueprint& blueprint, const Element& swap) {
    const std::ptrdiff_t index = indexOfPart(blueprint.clip, swap.text("name"), swap);
    Placement& part = blueprint.clip.placements[index];

    Blueprint replacement = derive(swap, blueprint.partStyles[index].with(swap));
    if (replacement.clip.symbol.empty()) replacement.clip.symbol = part.definition->symbol;
    // Carried over before finish, so that the swap's own attributes can still override them.
    replacement.clip.hidden |= part.definition->hidden;
    replacement.clip.passThrough |= part.definition->passThrough;
    // The part keeps its old matrix, name and frames, so the swap's transform has to go into the
    // new contents.
    replacement.transform(placeOf(swap));
    finish(replacement, swap);

    part.definition = definitionIn(std::make_shared<const Blueprint>(std::move(replacement)));
    blueprint.timelineIsStale = true;
}

void ArtCompiler::addBehind(Blueprint& blueprint, const Element& element, const Style& style) {
    place(blueprint, element, {style});
    const std::ptrdiff_t index = indexOfPart(blueprint.clip, element.text("t:behind"), element);
    const auto moveLast = [index](auto& list) {
        // The new part is last in the list; the rotation takes it to the named part's index and
        // moves the others up by one. With A, B, C and a new D behind B, the order becomes A, D,
        // B, C.
        std::rotate(list.begin() + index, list.end() - 1, list.end());
    };
    moveLast(blueprint.clip.placements);
    moveLast(blueprint.partStyles);
}

void ArtCompiler::finish(Blueprint& blueprint, const Element& element) {
    Definition& clip = blueprint.clip;
    readLook(clip, element);
    // Set before the shift below, which has to move the cut along with the contents.
    if (element.has("clip-path")) clip.cut = std::make_shared<const Outline>(stillArt_.cutOf(element, {}));
    const Point pivot = pivotOf(element);
    blueprint.transform(Matrix::translation(-pivot.x, -pivot.y));

    if (const Element timeline = element.child("t:timeline")) {
        if (timeline.node.next_sibling("t:timeline")) element.fail("has two timelines");
        blueprint.script = std::make_shared<const Script>(Script::read(timeline, *blueprint.script));
        blueprint.timelineIsStale = true;
    }
    // A copy whose parts and script were left alone goes on sharing its source's timeline.
    // Clearing the flag keeps later copies of this blueprint from starting with a rebuild pending.
    if (std::exchange(blueprint.timelineIsStale, false)) {
        checkNames(clip, element);
        clip.timeline = std::make_shared<const Timeline>(buildTimeline(*blueprint.script, clip));
        clip.hasSyncedParts = std::ranges::any_of(clip.placements, followsParentClock);
    }
}

// Asks about the element itself, through a chain of uses, whereas holdsClips also looks inside
// groups. A plain group around a clip holds clips without being one, so addElement dissolves it.
bool ArtCompiler::isClip(const Element& element) {
    const Nesting nesting(depth_, element);
    return isMarkedAsClip(element) || (isUse(element) && isClip(element.target()));
}

bool ArtCompiler::holdsClips(const Element& element) {
    if (isMarkedAsClip(element)) return true;
    if (!isUse(element) && element.tag() != "g") return false;
    if (const auto known = holdsClips_.find(element.node); known != holdsClips_.end()) return known->second;

    const Nesting nesting(depth_, element);
    const std::vector<Element> inside =
        isUse(element) ? std::vector{element.target()} : drawnChildren(element);
    const bool holds =
        std::ranges::any_of(inside, [this](const Element& child) { return holdsClips(child); });
    return holdsClips_[element.node] = holds;
}

}  // namespace torvane
