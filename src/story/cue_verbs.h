#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/cue.h"

namespace torvane {

class Clip;

/// Whether this is a verb of the story's cues. docs/cutscenes.md lists them.
bool isStoryVerb(std::string_view verb);

/// Checks a cue's verb and words, and gives the paths of the clips it needs. A fault is an ArtError.
std::vector<std::string> checkCue(const Cue& cue);

/// Carries a cue out. Its paths start at `scene`.
void performCue(const Cue& cue, Clip& scene);

}  // namespace torvane
