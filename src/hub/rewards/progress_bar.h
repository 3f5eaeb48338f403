#pragma once

#include "hub/rewards/tallies.h"
#include "shell/game_clip.h"

namespace torvane {

/// A labelled bar that fills up to its tally. It holds the fill `boxx` and the text box `txxBoxx`.
class ProgressBar final : public GameClip {
public:
    void show(Text caption, Tally tally);
};

}  // namespace torvane
