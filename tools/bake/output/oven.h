#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "plan.h"

namespace torvane::bake {

struct Oven {
    std::filesystem::path folder;
    unsigned threads = 1;
    std::string version;  ///< stands for the baker's own code: when it changes, everything is redone

    struct Outcome {
        std::size_t baked = 0;
        std::vector<std::string> faults;  ///< one "file:line: problem" for each job that failed
    };

    /// Makes the files that are missing or out of date, and removes those that no job makes any more.
    /// A job that fails does not stop the others, and is tried again next time.
    Outcome bake(const std::vector<Job>& jobs) const;
};

}  // namespace torvane::bake
