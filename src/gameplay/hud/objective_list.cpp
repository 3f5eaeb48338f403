#include "gameplay/hud/objective_list.h"

#include <algorithm>
#include <cmath>

#include "gameplay/hud_layout.h"
#include "gameplay/mission.h"
#include "shell/text/unicode.h"
#include "shell/widgets/label.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

constexpr int mostLines = 4;
constexpr int announcementFrames = 120;
constexpr double announcementScale = 1.7;
constexpr int objectiveFlashFrame = 4;
constexpr double glide = 0.2;
constexpr double announcedY = 166;
/// The clear glass of the sight, inside its tube, and what the announcement leaves of it.
constexpr double glassRadius = 190;
constexpr double glassMargin = 6;
// Of a line's body at scale 1: its mark before the plate, the tail after it, and half its height
constexpr double markLeft = -24;
constexpr double tailWidth = 20;
constexpr double halfHeight = 14;

/// The largest scale up to `largest` at which a body this wide, centred across the screen at the
/// announcement's height, has its corners within the glass.
double scaleInGlass(double width, double largest) {
    const double room = glassRadius - glassMargin;
    const auto fits = [&](double scale) {
        const double rise = screenCentre.y - (announcedY - halfHeight * scale);
        return width * scale / 2 * (width * scale / 2) + rise * rise <= room * room;
    };
    double low = 0, high = largest;
    if (fits(high)) return high;
    for (int step = 0; step < 30; ++step) {
        const double middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

/// The largest scale up to 1 at which a line listed at this point of the stage, reaching this far to its
/// right, keeps off the sight's tube.
double scaleBesideLens(Point at, double right) {
    const auto clear = [&](double scale) {
        const Rect box{at.x + markLeft * scale, at.y - halfHeight * scale, at.x + right * scale,
                       at.y + halfHeight * scale};
        const Point c = KeptClear::lensCentre;
        const Point nearest{std::clamp(c.x, box.left, box.right), std::clamp(c.y, box.top, box.bottom)};
        return distance(nearest, c) > KeptClear::lensRadius + KeptClear::gap;
    };
    if (clear(1)) return 1;
    double low = 0, high = 1;
    for (int step = 0; step < 30; ++step) {
        const double middle = (low + high) / 2;
        (clear(middle) ? low : high) = middle;
    }
    return low;
}

enum Look { Reached = 1, Current, Done };

Text specialObjective(int stage, int line) {
    switch (lvlTypee(stage)) {
        case StageKind::Bottles: return Text::BreakAllBottles;
        case StageKind::QuickDraw: return Text::ShootFirst;
        case StageKind::Contract:
            if (stage == 110) return Text::HitTheRunner;
            if (line == 1) return Text::RaiseNoAlarm;
            return stage == 111 ? Text::TakeTheBanker : Text::TakeOutSeven;
        default: return Text::TakeDownAll;
    }
}

void fitPlate(const Clip& body, double textWidth) {
    Clip& plate = body.child("plate");
    plate.setWidth(std::max(std::ceil(textWidth), 1.0));
    body.child("tail").setX(plate.x() + plate.width());
}

}  // namespace

void ObjectiveList::announce() {
    ObjectiveState& objectives = state().objectives;
    objectives.lvlPart = std::max(objectives.lvlPart, 1);
    objectives.obViewTimer = announcementFrames;
    overlay().child("fx").gotoAndPlay(objectiveFlashFrame);
    root().sfxGo(Sfx::Objective);
}

void ObjectiveList::update() {
    ObjectiveState& objectives = state().objectives;
    Clip& list = overlay().child("ob");
    list.setVisible(!paused() && state().run.playerInControl() && state().player.alive());
    if (!paused() && objectives.obViewTimer > 0 && --objectives.obViewTimer == 0) root().sfxGo(Sfx::Dismiss);

    for (int number = 1; number <= mostLines; ++number) {
        Clip& line = list.child(numbered("mc", number));
        line.setVisible(number <= std::min(objectives.obNb, objectives.lvlPart));
        if (number <= objectives.obNb) showLine(line, number);
    }
}

std::string ObjectiveList::textOf(int number) const {
    if (isSpecialStage(root().lvl)) return root().tx(specialObjective(root().lvl, number), LetterCase::Upper);
    return root().tx(Section::Objectives, state().objectives.obTxx[number], LetterCase::Upper);
}

void ObjectiveList::showLine(Clip& line, int number) {
    const ObjectiveState& objectives = state().objectives;
    const bool current = number == objectives.lvlPart && !objectives.obDone[number];
    line.gotoAndStop(current ? Current : Reached);
    line.child("body.mark").gotoAndStop(objectives.obDone[number] ? Done : line.currentFrame());

    auto& title = line.child<Label>("body.title_1");
    title.aa.txx = textOf(number);
    title.aa.txxSize = root().txType();
    fitPlate(line.child("body"),
             title.child<TextField>("txx." + numbered("txx", root().txType())).textWidth());
    placeLine(line, number, current && objectives.obViewTimer > 0);
}

void ObjectiveList::placeLine(Clip& line, int number, bool announced) {
    Clip& body = line.child("body");
    const double right = body.child("tail").x() + tailWidth;
    if (!announced) {
        const Point place = Point{93, 31} + Point{-16, 31} * (number - 1);
        line.setPosition(approach(line.position(), place, glide));
        body.setPosition(approach(body.position(), {}, glide));
        body.setScale(approach(body.scaleY(), scaleBesideLens(line.parent()->toStage(place), right), glide));
        return;
    }
    // At the same height in the lens on every screen, whatever corner the list is pinned to.
    line.setPosition(line.parent()->fromStage({screenCentre.x - textLength(textOf(number)) * 6, announcedY}));

    // A long objective is announced smaller, so that it stays within the glass; the mark before it counts.
    const double scale = scaleInGlass(right - markLeft, announcementScale);
    body.setScale(scale);
    body.setX(line.fromStage(screenCentre).x - (markLeft + right) / 2 * scale);
}

}  // namespace torvane
