#pragma once

#include <functional>
#include <string>

#include "dsp/audio.h"
#include "dsp/random.h"
#include "source/words.h"

namespace torvane::bake {

/// Makes a sound from nothing.
using Generator = std::function<Audio(Random&)>;

/// Reads the arguments of the built-in generator `name`; empty if there is no such generator.
Generator readGenerator(const std::string& name, Words& arguments);

}  // namespace torvane::bake
