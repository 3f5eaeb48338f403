#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "effects/generators.h"

namespace torvane::bake {

/// One file of the sound library and how to make it.
struct Job {
    std::string file;         ///< such as "sfx/22.ogg"
    std::string place;        ///< "file:line" of its source
    std::string fingerprint;  ///< changes whenever its sound would
    Generator render;
};

/// Reads and checks every source under the game's data folder. The slowest jobs come first.
std::vector<Job> plan(const std::filesystem::path& data);

}  // namespace torvane::bake
