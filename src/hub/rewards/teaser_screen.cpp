/*
 * Types five blocks of text one after another while two figures slide in and shrink to their
 * places. `setUp` composes the blocks and notes each figure's resting place; `prog` then moves the
 * typing, the figures and the compass on by one step a frame, until the back button leads to the
 * map.
 */
#include "hub/rewards/teaser_screen.h"

#include <algorithm>

#include "shell/text/unicode.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr int framesBetweenSteps = 2;
constexpr int charactersPerStep = 2;
constexpr int starsAtCharacter = 22;  ///< Of the last block.

}  // namespace

void TeaserScreen::setUp() {
    backButton("mc_0");
    pin("followBoxx", Corner::BottomRight);
    root().rd.cover(child("bg"));
    child("starsBoxx").setVisible(false);
    composeBlocks();

    for (Entrance& entrance : entrances_) {
        Clip& figure = child(entrance.figure);
        // The layout holds the resting place and scale, so they must be read before the figure is
        // moved away and enlarged.
        entrance.sx = figure.x();
        entrance.scX = figure.scaleX();
        figure.moveBy({offScreen, 0});
        figure.setScale(entrance.scX * 4);
    }
}

void TeaserScreen::composeBlocks() {
    const auto line = [this](int index) { return tx(Text::FirstTeaserLine + index, LetterCase::Upper); };
    aa.txx[1] = line(0);
    aa.txx[2] = line(1);
    aa.txx[3] = "> " + line(2) + "\n> " + line(3) + "\n> " + line(4) + "\n> " + line(5);
    aa.txx[4] = line(6);
    aa.txx[5] = line(7);
}

void TeaserScreen::prog() {
    if (takePress("mc_0")) return root().changeMenu(MenuScreen::WorldMap);
    for (int block = 1; block <= blockCount; ++block) {
        // Past the last block no number matches, and typing stops.
        if (block == aa.txxWritingNb) type();
    }
    for (const Entrance& entrance : entrances_) slide(entrance);
    Clip& compass = child("followBoxx.boxx");
    compass.setRotation(compass.rotation() - 1);
}

void TeaserScreen::type() {
    if (aa.txxWritingTimer > 0) {
        --aa.txxWritingTimer;
        return;
    }
    // Two frames only count down, so within a block a step comes on every third frame.
    aa.txxWritingTimer = framesBetweenSteps;
    // The first block starts from 1 and shows 3, 5, 7 characters; later ones start from 0 and show
    // 2, 4, 6.
    aa.txxWriting += charactersPerStep;
    const std::string& block = aa.txx[aa.txxWritingNb];
    // A short last line, as in Chinese or Korean, has the stars come when it is typed out.
    const bool starsDue = aa.txxWriting >= std::min(starsAtCharacter, textLength(block));
    if (aa.txxWritingNb == blockCount && starsDue) {
        child("starsBoxx").setVisible(true);
        child("starsBoxx").gotoAndStop(2);
    }

    write(numbered("txxBoxx.txx_*", aa.txxWritingNb), textPrefix(block, aa.txxWriting));
    if (aa.txxWriting < textLength(block)) return;
    aa.txxWriting = 0;
    ++aa.txxWritingNb;
}

void TeaserScreen::slide(const Entrance& entrance) {
    Clip& figure = child(entrance.figure);
    // Each figure has its own rate, so the two do not move in step.
    figure.setX(approach(figure.x(), entrance.sx, entrance.rate));
    figure.setScale(approach(figure.scaleX(), entrance.scX, entrance.rate));
}

void TeaserScreen::expose(Fields& fields) {
    HubScreen::expose(fields);
    fields.add("aa.txxWritingNb", aa.txxWritingNb);
    fields.add("aa.txxWriting", aa.txxWriting);
    fields.add("aa.txxWritingTimer", aa.txxWritingTimer);
}

}  // namespace torvane
