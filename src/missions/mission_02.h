#pragma once

#include "missions/level_script.h"

namespace torvane {

/// Empty Bottles: eight bottles on the salt flats, and no way to fail. The truck arrives after the last.
class Mission2 final : public LevelScript {
    void lvlStart() override;
    void runStages() override;
    bool won() const override;
    bool isDecisive(const Shot& shot) override;
    std::optional<Point> decisiveTarget() const override;

    void countBottles();
    void playLesson();
    void playFinale();

    int beersTot_ = 0;      ///< The bottles still whole.
    std::string nextBeer_;  ///< The name of the highest-numbered of them.
};

}  // namespace torvane
