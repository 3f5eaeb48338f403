/*
 * Draws the upgrade tiles for a weapon and reports which one the player touches. show() first sets
 * each statistic's tile to a frame that tells whether it can be upgraded, and the touch test then
 * reads that frame back, so this order matters. Calling hide() while the panel is closed keeps the
 * cooling count full, ready for the next opening.
 */
#include "hub/armory/upgrade_panel.h"

#include <algorithm>

#include "hub/armory/stat_bar.h"
#include "hub/purchases.h"
#include "shell/progression.h"
#include "shell/weapon_picture.h"
#include "stage/fields.h"

namespace torvane {
namespace {

// The values are frame numbers of a tile's clip, and isTouched() accepts the first alone.
enum TileLook { Upgradable = 1, NotForThisWeapon = 2, AtItsBest = 3 };

std::string captionOf(int tile) {
    return numbered("upgradeBoxx.mc", tile) + ".boxx.txx_*";
}

}  // namespace

UpgradePanel::UpgradePanel(GameClip& screen) : screen_(screen), panel_(screen, "upgradeBoxx", 0.4) {}

void UpgradePanel::hide() {
    panel_.shut();
    stade3Cooling_ = coolingFrames;
}

std::optional<int> UpgradePanel::show(int weapon) {
    // Counts only frames with the finger up, so holding on after opening the panel never uses the
    // wait up.
    if (!screen_.root().pressed && stade3Cooling_ > 0) --stade3Cooling_;
    panel_.slideOut();
    for (const Stat stat : allStats) showStatTile(weapon, stat);
    showPaintTile(weapon);

    std::optional<int> chosen;
    for (int number = 1; number <= paintTile; ++number) {
        const bool touched = isTouched(number);
        tile(number).child("fx").gotoAndStop(touched ? 2 : 1);
        // A tile lights up under the finger even while cooling, but is not yet chosen.
        if (touched && stade3Cooling_ <= 0) chosen = number;
    }
    return chosen;
}

void UpgradePanel::showStatTile(int weapon, Stat stat) const {
    const int number = static_cast<int>(stat);
    const int level = screen_.userVars().wp[weapon].level[stat];
    const TileLook look = !hasStat(weapon, stat)                         ? NotForThisWeapon
                          : canUpgrade(screen_.userVars(), weapon, stat) ? Upgradable
                                                                         : AtItsBest;
    tile(number).gotoAndStop(look);
    showStatBar(tile(number).child("bar"), weapon, stat, level);
    screen_.write(
        captionOf(number),
        look == NotForThisWeapon ? "" : statCaption(specCut(statName(screen_, stat)), weapon, stat, level));
}

void UpgradePanel::showPaintTile(int weapon) const {
    screen_.write(captionOf(paintTile), screen_.tx(Text::Paint, LetterCase::Upper));
    // The standard finish has no swatch of its own.
    showPaint(tile(paintTile).child("style"), std::max(1, screen_.userVars().wp[weapon].style));
}

bool UpgradePanel::isTouched(int number) const {
    const Clip& clip = tile(number);
    // The alpha test is what enforces the tutorial: setTutorial() dims the other tiles to 0.3, and
    // a dimmed tile takes no press.
    if (!screen_.root().pressed || clip.currentFrame() != Upgradable || clip.alpha() < 1) return false;
    const Rect box = Rect::fromSize(0, 0, 130, number == paintTile ? 140 : 60);
    // The touch is converted to the tile's own units, so the box holds wherever the panel has slid
    // to.
    return box.contains(clip.fromStage(screen_.root().mTouch[1].posi));
}

void UpgradePanel::setTutorial(bool running) const {
    constexpr int lesson = static_cast<int>(Stat::Capacity);
    for (int number = 1; number <= paintTile; ++number)
        tile(number).setAlpha(running && number != lesson ? 0.3 : 1);

    Clip& holder = tile(lesson).child("flashBoxx");
    // Any earlier glow goes first, so repeated calls leave one at most.
    if (Clip* glow = holder.find("glow")) glow->remove();
    if (running) holder.add("flashingBoxx_3", "glow");
}

void UpgradePanel::expose(Fields& fields) {
    fields.add("aa.stade3Cooling", stade3Cooling_);
}

}  // namespace torvane
