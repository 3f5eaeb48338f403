/*
 * Turns a weapon's statistic into a bar length and a caption, for the information panel, the
 * upgrade tiles and the upgrade question alike. All lengths come from fillOf, so the bars agree
 * wherever they appear.
 */
#include "hub/armory/stat_bar.h"

#include "shell/progression.h"

namespace torvane {
namespace {

constexpr double barLength = 125;

/// From 0 to 1. Reload and firing rate are times, so less of them fills more of the bar.
double fillOf(int weapon, Stat stat, int level) {
    // Listed in the order of Stat, which counts from 1. A share of 0.25 fills a quarter of the
    // bar, but three quarters for a time.
    constexpr std::array<double, allStats.size()> fullBar{5, 10, 40, 85, 40, 100};
    const double share = weaponTable(weapon).value(stat, level) / fullBar.at(static_cast<int>(stat) - 1);
    return stat == Stat::Reload || stat == Stat::FiringRate ? 1 - share : share;
}

void showFill(const Clip& bar, int layer, double fill) {
    bar.child(numbered("boxx", layer)).setScaleX(fill);
    bar.child(numbered("gage", layer)).setX(barLength * fill);
}

}  // namespace

std::string statName(const GameClip& screen, Stat stat) {
    return screen.tx(Text::FirstStat + (static_cast<int>(stat) - 1), LetterCase::Upper);
}

std::string statCaption(const std::string& name, int weapon, Stat stat, int level) {
    const Weapon& table = weaponTable(weapon);
    const auto figure = [&](int at) { return std::to_string(specValue(stat, table.value(stat, at))); };
    return name + " [" + figure(level) + '/' + figure(table.lastLevel(stat)) + ']';
}

void showStatBar(const Clip& bar, int weapon, Stat stat, int level) {
    showFill(bar, 1, fillOf(weapon, stat, level));
    // The second layer shows how far upgrades can take the bar.
    showFill(bar, 2, fillOf(weapon, stat, weaponTable(weapon).lastLevel(stat)));
}

void showStatGain(Clip& gain, const Clip& bar, int weapon, Stat stat, int level) {
    const double fill = fillOf(weapon, stat, level);
    // The bar's matrix turns a point on it into its parent's units, so `gain` has to share that
    // parent. A fill of 0.4 starts it at 50 along the bar.
    gain.setPosition(bar.matrix().map(Point{barLength * fill, 0}));
    // Reads level + 1, so the statistic must have a level left to gain.
    gain.setScaleX((fillOf(weapon, stat, level + 1) - fill) * bar.scaleX());
}

}  // namespace torvane
