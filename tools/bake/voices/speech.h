#pragma once

#include <string>

#include "dsp/audio.h"

namespace torvane::bake {

enum class Engine { Flite, Festival };

struct Voice {
    Engine engine = Engine::Flite;
    std::string name;
    double stretch = 1;  ///< above 1 is slower
    double pitch = 0;    ///< mean pitch in hertz; 0 leaves the voice its own
    double range = 0;    ///< how far the pitch strays, in hertz; 0 leaves the voice its own
};

/// Speaks a text. The engines run as programs of their own: as libraries they keep global state, which
/// would make a parallel bake differ from run to run.
Audio synthesise(const Voice& voice, const std::string& text);

}  // namespace torvane::bake
