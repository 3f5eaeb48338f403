#pragma once

namespace torvane {

class GameRoot;

/// Leads on from a cutscene that has ended or been skipped. Gives the number of the cutscene that follows
/// it, or 0 when the game has gone to another place.
int applyEndRule(GameRoot& root, int cutscene);

}  // namespace torvane
