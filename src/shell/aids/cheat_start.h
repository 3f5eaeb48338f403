#pragma once

namespace torvane {

class GameRoot;

/// The developers' start: loads mission 2 with nearly everything open and owned. Nothing in play calls it.
void cheatStart(GameRoot& root);

}  // namespace torvane
