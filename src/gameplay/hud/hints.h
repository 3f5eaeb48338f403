#pragma once

#include "gameplay/mission_part.h"

namespace torvane {

/// Mirel's help: the button that offers it, her call, and her word on each new target.
class Hints : MissionPart {
public:
    using MissionPart::MissionPart;

    void setUp();
    void showButton();
    void run();

    /// Whether the offer of a hint can be opened now.
    bool available() const;
    void offer();
    /// Whether Mirel is on the screen.
    bool calling() const;

private:
    bool active() const { return root().userVars.hintActivated != 0; }

    void appear();
    void playCall(int frame);
    void commentOnTarget();
};

}  // namespace torvane
