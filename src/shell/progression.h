#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/save/save_record.h"

// What the screens show and decide, worked out from the save record and the tables.

namespace torvane {

inline constexpr int mostStars = 105;

int starTotal(const SaveRecord& save);
/// Upgrades bought, to set against totUpgrades().
int myUpgradesTot(const SaveRecord& save);
bool isFullyUpgraded(const SaveRecord& save, int weapon);

/// The first achievement not yet earned that the base's screens can award. `stars` is the star total as
/// last shown.
std::optional<int> dueAchievement(const SaveRecord& save, int stars);

enum class ClockFormat { Minutes = 1, Hours = 2 };
/// "05:09" or "01:05:09". The short form drops whole hours, and less than nothing reads as nothing.
std::string timerSeqGo(double frames, ClockFormat format = ClockFormat::Hours);

/// The figure shown for a statistic's value. It grows as the weapon gets better.
int specValue(Stat stat, double value);
/// Shortens a statistic's name to fit its bar.
std::string specCut(std::string_view name);

}  // namespace torvane
