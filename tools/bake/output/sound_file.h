#pragma once

#include <filesystem>
#include <string>

#include "dsp/audio.h"

namespace torvane::bake {

/// Reads a WAV or Ogg file at the baker's sample rate.
Audio readSound(const std::filesystem::path& file);

/// The bytes of an Ogg Vorbis file, mono if both channels are alike. The same sound gives the same bytes.
std::string encodeOgg(const Audio& audio);

}  // namespace torvane::bake
