#pragma once

#include "stage/clip.h"

namespace torvane {

/// `Symbol556_526`: lights the markers `mc_1` to `mc_9` beside it, one after another.
class MarkerSequencer final : public Clip {
private:
    static constexpr int markerCount = 9;

    void onCreated() override;
    void step();

    int timer_ = 0;
    int lit_ = markerCount;
};

}  // namespace torvane
