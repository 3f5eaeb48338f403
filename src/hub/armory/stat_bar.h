#pragma once

#include <string>

#include "shell/game_clip.h"

// How the armory shows one statistic of a weapon at a level.

namespace torvane {

/// "CAPACITY [3/8]": the value, and the best that upgrades can make it.
std::string statCaption(const std::string& name, int weapon, Stat stat, int level);
std::string statName(const GameClip& screen, Stat stat);

void showStatBar(const Clip& bar, int weapon, Stat stat, int level);
/// Stretches `gain` along the bar, over what the next level adds.
void showStatGain(Clip& gain, const Clip& bar, int weapon, Stat stat, int level);

}  // namespace torvane
