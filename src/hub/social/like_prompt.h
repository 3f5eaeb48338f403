#pragma once

#include "shell/screen.h"

namespace torvane {

/// Asks the player to like the maker's page, and pays a bonus a moment after opening it.
class LikePrompt final : public Screen {
public:
    void onBack() override { button("mc_2").press(); }
    void expose(Fields& fields) override;

private:
    enum class Step { Asking = 1, Waiting };

    void setUp() override;
    void prog() override;
    void wait();

    Step stade_ = Step::Asking;
    int timer_ = 4 * ticksPerSecond;
};

}  // namespace torvane
