#pragma once

#include "stage/art/script.h"
#include "stage/definition.h"

namespace torvane {

/// Ties a script to the children of a clip. A name that leads nowhere is an ArtError.
Timeline buildTimeline(const Script& script, const Definition& clip);

}  // namespace torvane
