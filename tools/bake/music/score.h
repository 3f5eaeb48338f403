#pragma once

#include <string>
#include <vector>

#include "effects/treatments.h"
#include "music/instrument.h"

namespace torvane::bake {

/// One player of a piece, with every note it plays.
struct Part {
    std::string name;
    double level = 0;  ///< decibels of its loudest moment, against the other parts
    double send = 0;   ///< decibels of it that reach the hall
    int home = 0;      ///< the key that it plays around
    Instrument instrument;
    Treatment treatment;
    std::vector<Note> notes;
};

/// A piece of music with its form written out.
struct Score {
    std::vector<Part> parts;
    double seconds = 0;
    double hallSeconds = 2;
};

Score readScore(const Block& track, const Sources& sources);

/// Plays and mixes the piece. The result is longer than `score.seconds` by whatever rings on.
Audio perform(const Score& score, Random& random);

}  // namespace torvane::bake
