#pragma once

#include "missions/assault_level.h"

namespace torvane {

/// The Back Door: Bram holds the yard against twelve guards.
class Mission8 final : public AssaultLevel {
public:
    Mission8() : AssaultLevel({.budget = 12, .longestWait = 60, .frontLine = 15}) {}

private:
    void lvlStart() override;
    void runStages() override;
};

}  // namespace torvane
