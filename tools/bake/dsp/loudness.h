#pragma once

#include "dsp/audio.h"

namespace torvane::bake {

/// How the ear judges a sound: a brief one by its loudest moment, a lasting one by its average.
enum class Measure { Loudest, Average };

/// Loudness on about the scale of LUFS; very low for silence.
double loudness(const Audio& audio, Measure measure);

/// Brings the sound to a loudness, holding its peaks far enough below full scale to survive encoding.
void master(Audio& audio, double target, Measure measure);

}  // namespace torvane::bake
