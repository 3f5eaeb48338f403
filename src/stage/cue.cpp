/*
 * Reads one argument of a cue as a number; a failure names the source and the word's place,
 * counted from one.
 */
#include "stage/cue.h"

#include "stage/art/scanner.h"
#include "stage/art_error.h"

namespace torvane {

double Cue::number(std::size_t index) const {
    if (index < arguments.size()) {
        if (const auto value = toNumber(arguments[index])) return *value;
    }
    throw ArtError(source + ": the cue '" + verb + "' needs a number as word " + std::to_string(index + 1));
}

}  // namespace torvane
