#pragma once

#include "shell/screen.h"

namespace torvane {

/// What shows during play: the pause button. Opening it is what resumes a mission.
class BarPanel final : public Screen {
    void setUp() override;
    void prog() override;

    int pauseCooling_ = 5;  ///< Frames before a press counts.
};

class PausePanel final : public Screen {
    void setUp() override;
    void prog() override;
};

/// Mirel offers a hint from the player's stock. In a lost mission either answer starts it again.
class HintOfferPanel final : public Screen {
public:
    void onBack() override { button("mc_1").press(); }

private:
    void setUp() override;
    void prog() override;
    void takeHint();
    void goOn();
};

/// Retry or quit. After two losses in a row, Retry offers a hint first. A cutscene that can be lost adds one
/// of these to itself, and Retry then plays it again.
class FailurePanel final : public Screen {
public:
    void onBack() override { button("mc_2").press(); }

private:
    void setUp() override;
    void prog() override;
    void retry();
};

}  // namespace torvane
