#pragma once

#include "effects/generators.h"
#include "source/sources.h"

namespace torvane::bake {

/// Reads the body of an effect, an ambience or a layer: lines of `times level generator | treatments`,
/// mixed together, and `mix treatments` lines that work on all the lines above them.
Generator readRecipe(const Block& block, const Sources& sources);

}  // namespace torvane::bake
