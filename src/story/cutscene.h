#pragma once

#include <filesystem>

#include "shell/game_clip.h"
#include "story/cue_list.h"

namespace torvane {

/// `cutscene_<n>`: art that plays to a cue list. The pieces inside it may use the same verbs in their own
/// timelines, with paths that start at the piece.
class Cutscene : public GameClip {
public:
    explicit Cutscene(const std::filesystem::path& cueFile) : cues_(CueList::load(cueFile)) {}

    const CueList& cues() const { return cues_; }

protected:
    void onCreated() override;
    void onFrame(int frame) override { cues_.run(frame, *this); }
    bool onCue(const Cue& cue, Clip& source) override;

private:
    CueList cues_;
};

}  // namespace torvane
