/*
 * Turns the parsed command line into one of three jobs: checking that symbols compile, listing
 * symbols or the clips inside them, or drawing frames to a PNG. For a drawing, each name gets a
 * Preview that plays to the frames asked for, the resulting draw lists become labelled cells, and
 * drawSheet lays them out. The set of override targets that were found is shared by all the names,
 * and is compared with the request before the file is written. Exceptions end in main, which
 * prints them and returns a failure code.
 */
#include <algorithm>
#include <iostream>
#include <iterator>

#include "options.h"
#include "preview.h"
#include "render/pango_typesetter.h"
#include "render/png.h"
#include "sheet.h"
#include "stage/art_error.h"
#include "stage/art_library.h"
#include "stage/definition.h"

namespace torvane {
namespace {

Rect viewAround(const std::vector<Cell>& cells) {
    Rect bounds;
    for (const Cell& cell : cells) bounds.include(visibleBounds(cell.list));
    // With nothing visible there is no size to go by, so a square of 100 units around the origin
    // is shown.
    if (bounds.empty()) return Rect::fromSize(-50, -50, 100, 100);
    // The margin grows with the art: bounds of 100 by 50 get 2 + 3 = 5 units on every side.
    return bounds.inflated(2 + 0.03 * std::max(bounds.width(), bounds.height()));
}

std::string labelOf(const std::string& name, int frame, const Options& options) {
    if (options.names.size() == 1) return std::to_string(frame);
    // "props.svg#lamp" becomes "lamp". A name with neither separator stays whole, because npos + 1
    // wraps round to 0.
    const std::string shortName = name.substr(name.find_last_of("/#") + 1);
    return options.frames.size() == 1 ? shortName : shortName + "  " + std::to_string(frame);
}

/// One cell for each frame asked for, all with the same view.
std::vector<Cell> cellsOf(ArtLibrary& library, const std::string& name, const Options& options,
                          std::set<std::string>& applied) {
    Preview preview(library, name, options.overrides, applied);
    std::vector<Cell> cells;
    for (const int frame : options.frames) {
        cells.push_back({.list = preview.playTo(frame).drawList(), .label = labelOf(name, frame, options)});
    }
    // An explicit --view comes first, then the symbol's own viewBox, then the bounds of all its
    // frames together. That last one is why the cells get their view only after all of them have
    // been played.
    const Rect view = options.view.value_or(library.definition(name)->viewBox.value_or(viewAround(cells)));
    for (Cell& cell : cells) cell.view = view;
    return cells;
}

void requireApplied(const auto& assignments, const std::set<std::string>& applied,
                    const std::string& complaint) {
    for (const auto& assignment : assignments) {
        // One match is enough: with several names, an override may fit just one of them.
        if (!applied.contains(assignment.target)) throw std::invalid_argument(complaint + assignment.target);
    }
}

void draw(ArtLibrary& library, const Options& options) {
    const Overrides& overrides = options.overrides;
    std::set<std::string> applied;
    std::vector<Cell> cells;
    for (const std::string& name : options.names) {
        std::ranges::move(cellsOf(library, name, options, applied), std::back_inserter(cells));
    }
    // These checks wait until every name has been played, since a later one may still hold the
    // target. They come before writePng, so a mistyped target leaves no new picture behind.
    requireApplied(overrides.framesByClass, applied, "--set-class: there is no clip of the class ");
    requireApplied(overrides.framesByPath, applied, "--set: there is no clip at ");
    requireApplied(overrides.texts, applied, "--text: there is no text field at ");

    SheetStyle style = options.style;
    // A single whole SVG file is drawn at one pixel to the unit, unless --scale or --view was
    // given.
    const bool wholePicture = cells.size() == 1 && !options.view && options.names.front().ends_with(".svg");
    if (wholePicture && !style.scale) style.scale = 1;
    writePng(options.output, drawSheet(cells, style, library.typesetter()));
}

void printTree(const Clip& clip, const std::string& name, int indent) {
    if (!name.empty()) {
        std::cout << std::string(indent, ' ') << name;
        if (!clip.symbol().empty() && clip.symbol() != name) std::cout << " (" << clip.symbol() << ')';
        if (clip.totalFrames() > 1)
            std::cout << ", frame " << clip.currentFrame() << " of " << clip.totalFrames();
        std::cout << (clip.visible() ? "\n" : ", hidden\n");
    }
    // A clip without a name prints no line of its own, and its children take its place at the same
    // indent.
    for (const auto& child : clip.children())
        printTree(*child, child->name(), name.empty() ? indent : indent + 2);
}

void list(ArtLibrary& library, const Options& options) {
    if (options.names.empty())
        std::ranges::copy(library.symbols(), std::ostream_iterator<std::string>(std::cout, "\n"));
    std::set<std::string> applied;
    for (const std::string& name : options.names) {
        printTree(Preview(library, name, options.overrides, applied).playTo(options.frames.front()).root(),
                  name, 0);
    }
}

bool check(ArtLibrary& library, const Options& options) {
    const std::vector<std::string> names = options.names.empty() ? library.symbols() : options.names;
    std::set<std::string> faults;
    for (const std::string& name : names) {
        try {
            // Asking for the definition is what compiles the symbol. An ArtError is noted and the
            // loop goes on, while other exceptions end the check.
            library.definition(name);
        } catch (const ArtError& fault) {
            // Several symbols may fail with the same message. It is printed and counted once, so
            // the total is of distinct messages, not of failing symbols.
            if (faults.insert(fault.what()).second) std::cerr << fault.what() << '\n';
        }
    }
    std::cout << names.size() << " checked, " << faults.size() << " faults\n";
    return faults.empty();
}

int run(const Options& options) {
    PangoTypesetter typesetter;
    ArtLibrary library(options.artFolder, typesetter);
    // The check takes precedence when --list is given as well.
    if (options.check) return check(library, options) ? EXIT_SUCCESS : EXIT_FAILURE;
    options.list ? list(library, options) : draw(library, options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
    try {
        const auto parsed = torvane::parseOptions(argc, argv);
        const auto* options = std::get_if<torvane::Options>(&parsed);
        return options ? torvane::run(*options) : std::get<int>(parsed);
    } catch (const std::exception& error) {
        std::cerr << "torvane-art: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
