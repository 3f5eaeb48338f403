#pragma once

#include <set>
#include <string>

#include "options.h"
#include "stage/stage.h"
#include "stage/symbol_classes.h"

namespace torvane {

/// Plays one piece of art on a stage of its own, without the game's classes.
class Preview {
public:
    /// The overrides that found their target are entered in `applied`, by target.
    Preview(ArtLibrary& library, std::string name, const Overrides& overrides,
            std::set<std::string>& applied);

    /// Plays up to `frame` tick by tick, so that nested timelines run, and pushes on past stops and loops.
    Stage& playTo(int frame);

private:
    void restart();
    void step();
    void applyOverrides();
    void applyToTree(Clip& clip);

    ArtLibrary& library_;
    std::string name_;
    const Overrides& overrides_;
    std::set<std::string>& applied_;
    SymbolClasses noClasses_;
    std::optional<Stage> stage_;
    int frame_ = 1;
};

}  // namespace torvane
