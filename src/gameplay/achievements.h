#pragma once

namespace torvane {

class GameRoot;

/// The achievement check inside a mission. It puts the first one newly earned into `fromAchiv` and starts
/// the banner's `achivTimer`; while one is waiting to be announced it finds no other.
void checkMissionAchievements(GameRoot& root);

}  // namespace torvane
