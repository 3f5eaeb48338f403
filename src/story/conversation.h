#pragma once

#include <filesystem>

#include "shell/game_clip.h"
#include "story/cue_list.h"

namespace torvane {

/// `dialBoxx_<n>`: a talk between the figures of the room that holds it, played to a cue list. The room's
/// buttons and counters are out of reach meanwhile.
class Conversation final : public GameClip {
public:
    static constexpr int count = 9;

    enum class Ending {
        Leave,   ///< Gives the room all its controls back, and goes.
        LeadOn,  ///< Gives back only the way to the next room, and stays.
    };
    static Ending endingOf(int number);

    Conversation(const std::filesystem::path& cueFile, Ending ending)
        : cues_(CueList::load(cueFile)), ending_(ending) {}

    void expose(Fields& fields) override;
    /// Frames left before the talk puts up its next line.
    std::optional<int> framesToLine() const { return cues_.framesToLineAfter(timer_); }

private:
    void onCreated() override;
    void onRemoved() override { restoreSound(); }
    void prog();
    void finish();
    void restoreSound() const;
    void moveControls(double down) const;

    CueList cues_;
    Ending ending_;
    int timer_ = 0;
};

/// `dialBoxxDynamic`: shows the root's current line between letterbox bars.
class RoomSubtitles final : public GameClip {
    void onCreated() override;
};

}  // namespace torvane
