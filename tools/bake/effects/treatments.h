#pragma once

#include <functional>
#include <vector>

#include "dsp/audio.h"
#include "dsp/random.h"
#include "source/words.h"

namespace torvane::bake {

/// Changes a sound in place.
using Treatment = std::function<void(Audio&, Random&)>;

/// Reads treatments such as `lowpass 800 | decay 0.2` into one that applies them in order.
Treatment readTreatments(std::vector<Words> lines);

}  // namespace torvane::bake
