#include "story/cutscene.h"

#include "shell/game_root.h"
#include "story/cue_verbs.h"

namespace torvane {

void Cutscene::onCreated() {
    cues_.checkAgainst(definition(), CueList::Clock::Scene);
    cues_.preloadLines(root().muzsfx());
    ensureFrames(cues_.lastFrame());
    play();
}

bool Cutscene::onCue(const Cue& cue, Clip& source) {
    // The root plays a piece's sounds, as it does everywhere.
    if (cue.verb == "sound" || !isStoryVerb(cue.verb)) return false;
    performCue(cue, source);
    return true;
}

}  // namespace torvane
