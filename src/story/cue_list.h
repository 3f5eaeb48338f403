#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/cue.h"

namespace torvane {

class Clip;
class SoundController;
struct Definition;

/// What happens on which frame of a cutscene or a conversation: a file of data/story/, in the notation of
/// docs/cutscenes.md. Every fault is an ArtError that names the file and the line.
class CueList {
public:
    CueList(std::string_view text, const std::string& fileName);
    static CueList load(const std::filesystem::path& file);

    /// Whether the frames of the list are those of the scene's own timeline.
    enum class Clock { Scene, Own };

    /// Makes sure that the art of the scene has every clip that a cue names.
    void checkAgainst(const Definition& scene, Clock clock) const;
    void preloadLines(SoundController& sound) const;

    /// Carries out the cues of one frame, in the order written. Their paths start at `scene`.
    void run(int frame, Clip& scene) const;
    int lastFrame() const { return cues_.empty() ? 1 : cues_.back().frame; }
    /// The first frame from `frame` on that puts a line on the screen, if any does.
    std::optional<int> nextShownLine(int frame) const;
    /// How many frames are left before a line comes up, seen from a frame whose cues have run.
    std::optional<int> framesToLineAfter(int frame) const;
    /// In frame order.
    const std::vector<Cue>& cues() const { return cues_; }

private:
    std::vector<Cue> cues_;  ///< In frame order.
};

}  // namespace torvane
