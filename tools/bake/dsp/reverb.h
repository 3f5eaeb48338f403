#pragma once

#include "dsp/audio.h"
#include "dsp/random.h"

namespace torvane::bake {

/// The reverberation alone, about as loud as the sound itself, of a space that rings for `seconds`.
Audio reverberation(const Audio& audio, double seconds, Random& random);

}  // namespace torvane::bake
