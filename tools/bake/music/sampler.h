#pragma once

#include <vector>

#include "dsp/audio.h"
#include "source/words.h"

namespace torvane::bake {

struct Note {
    double start = 0;   ///< seconds
    double length = 0;  ///< seconds
    int key = 0;
    int velocity = 100;
    bool pitched = true;  ///< false for a drum stroke, which rings out at its own pitch
};

/// An instrument of the soundfonts, written `bank:program`. Bank 128 holds the drum kits.
class Preset {
public:
    explicit Preset(Words& words);

    /// Plays the notes dry, until the last has died away.
    Audio play(const std::vector<Note>& notes) const;

private:
    std::string place_;
    int bank_ = 0;
    int program_ = 0;
};

}  // namespace torvane::bake
