#pragma once

#include <string>

#include "effects/treatments.h"
#include "source/sources.h"
#include "voices/speech.h"

namespace torvane::bake {

/// A member of the cast: a synthetic voice and the treatments that give it its character.
class Speaker {
public:
    explicit Speaker(const Block& block);

    /// Speaks without silence before or after. A `haste` above 1 speaks that much faster, with shorter
    /// pauses.
    Audio say(const std::string& text, double haste, Random& random) const;
    /// Beyond this the voice becomes hard to understand. Never below 1.
    double greatestHaste() const;

private:
    Voice voice_;
    Treatment character_;
};

}  // namespace torvane::bake
