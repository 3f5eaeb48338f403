#pragma once

#include "missions/assault_level.h"

namespace torvane {

/// Scrap: the trap in the scrapyard, and twenty-two guards to fight through.
class Mission13 final : public AssaultLevel {
public:
    Mission13() : AssaultLevel({.budget = 22, .longestWait = 40, .frontLine = 13}) {}

private:
    void runStages() override;
};

}  // namespace torvane
