#pragma once

#include <functional>
#include <vector>

#include "dsp/random.h"
#include "music/sampler.h"
#include "source/sources.h"

namespace torvane::bake {

using Instrument = std::function<Audio(const std::vector<Note>&, Random&)>;

/// Reads `preset BANK:PROGRAM`, `layer NAME` (tuned to c3) or `swell NAME` (a layer that ends with its note).
Instrument readInstrument(Words words, const Sources& sources);

}  // namespace torvane::bake
