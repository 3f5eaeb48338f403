/*
 * Runs the subtitle plate and the letterbox bars. showLine() sets the text and fits the plate
 * behind it, while slideBars() moves both bars one eased step per call, so it has to be called
 * repeatedly. Whether the plate is visible, as showLine() left it, tells slideBars() that a line
 * is already showing.
 */
#include "shell/subtitle_bar.h"

#include <algorithm>
#include <cmath>

#include "shell/game_root.h"
#include "shell/text/unicode.h"
#include "stage/numbers.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

constexpr double barPush = 150;
constexpr double barClearance = 100;
constexpr double barEasing = 0.03;

constexpr Point twoLines{610, 52};

// A single line takes the wider of an estimate and the measured text, plus padding, up to 610.
// Thirty characters give 270 + 20 = 290, or 380 in Chinese or Korean, unless the field measures
// wider.
Point plateSize(const TextField& field, Language language) {
    if (field.lineCount() > 1) return twoLines;

    constexpr double perCharacter = 9;
    constexpr double padding = 20;
    const bool wideScript = language == Language::Chinese || language == Language::Korean;
    const double byLength = textLength(field.text()) * perCharacter + (wideScript ? 90 : 0);
    return {std::min(std::max(byLength, field.textWidth()) + padding, twoLines.x), 32};
}

void slide(Clip& bar, double target, double share) {
    bar.setY(approach(bar.y(), target, share));
}

}  // namespace

void SubtitleBar::reset() {
    child("bar_1").moveBy({0, -barPush});
    child("bar_2").moveBy({0, barPush});
    showLine(0);
}

void SubtitleBar::showLine(int line) {
    Clip& holder = child("txxBoxx");
    holder.gotoAndStop(root().txType());
    auto& field = holder.child<TextField>(numbered("txx", root().txType()));
    field.setText(line == 0 ? "" : "- " + root().tx(Section::Dialogue, line));

    Clip& plate = child("boxx");
    plate.setVisible(line != 0);
    if (line == 0) return;
    const Point size = plateSize(field, root().langue);
    plate.setWidth(size.x);
    plate.setHeight(size.y);
}

void SubtitleBar::lowerLine(double by) {
    for (const char* part : {"boxx", "txxBoxx"}) child(part).moveBy({0, by});
}

// Only the ink inside each bar moves, because slideBars() sets the bars' own positions and would
// undo a shift made there. The moves are relative, so repeated calls add up.
void SubtitleBar::keepToEdges(double by) {
    child("bar_1.ink").moveBy({0, -by});
    child("bar_2.ink").moveBy({0, by});
    lowerLine(by);
}

void SubtitleBar::slideBars(Letterbox letterbox, std::optional<int> lineIn) {
    const double outwards = letterbox == Letterbox::In ? 0 : barClearance + root().rd.adjustY;
    Clip& lower = child("bar_2");
    double share = barEasing;
    if (letterbox == Letterbox::In && lineIn) {
        // Both bars close the same share, so that they arrive together, and the lower one is near enough by
        // the line's first frame.
        const int moves = child("boxx").visible() ? 1 : std::max(*lineIn, 0) + 1;
        const double away = lower.y() - designHeight;
        const double near = holdsLineFrom();
        // Each step leaves the same fraction of the distance. With 100 to go, 25 near enough and
        // two moves, the share is 1 - sqrt(0.25) = 0.5, which goes 100, 50, 25.
        if (away > near) share = std::max(share, 1 - std::pow(near / away, 1.0 / moves));
    }
    slide(child("bar_1"), -outwards, share);
    slide(lower, designHeight + outwards, share);
}

// The lower limit keeps the result above zero, since slideBars() takes a root of it.
double SubtitleBar::holdsLineFrom() const {
    constexpr double least = 0.5;
    const double plateTop = child("boxx").y() - twoLines.y / 2;
    const double barEdge = designHeight + child("bar_2").localBounds().top;
    return std::max(plateTop - barEdge, least);
}

std::pair<double, double> SubtitleBar::clearOfBars() const {
    // In, the upper bar stands at 0 and the lower one at the design's height.
    const Clip& upper = child("bar_1");
    const Clip& lower = child("bar_2");
    const double top = upper.localBounds().bottom * upper.scaleY();
    const double bottom = designHeight + lower.localBounds().top * lower.scaleY();
    return {toStage({0, top}).y, toStage({0, bottom}).y};
}

}  // namespace torvane
