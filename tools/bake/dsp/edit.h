#pragma once

#include <functional>

#include "dsp/audio.h"

namespace torvane::bake {

/// Scales the sound so that its peak is 1. Silence stays silence.
void normalise(Audio& audio);

/// Equal-power fades: a fade-out laid over a fade-in of the same length keeps its loudness.
void fade(Audio& audio, double inSeconds, double outSeconds);

/// Ends the sound at `seconds`, fading over the last `release` of them. A shorter sound is left alone.
void cut(Audio& audio, double seconds, double release);

void skip(Audio& audio, double seconds);

/// Drop what is more than `decibels` below the peak from one end.
void trimStart(Audio& audio, double decibels);
void trimEnd(Audio& audio, double decibels);

/// Makes a seamless loop of exactly `seconds` by laying whatever rings on beyond them over the start.
void foldIntoLoop(Audio& audio, double seconds);

/// Plays the sound like a tape, at `speedAt(seconds into the original)`: pitch and length change together.
Audio atSpeed(const Audio& audio, const std::function<double(double)>& speedAt);
Audio atSpeed(const Audio& audio, double speed);

}  // namespace torvane::bake
