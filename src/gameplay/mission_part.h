#pragma once

#include "gameplay/measures.h"
#include "shell/game_root.h"
#include "shell/mission_state.h"
#include "stage/random.h"

namespace torvane {

class Level;
class Mission;

/// One of the pieces that a Mission is made of. Through this base each reaches the state and the others.
class MissionPart {
public:
    explicit MissionPart(Mission& mission) : mission_(mission) {}

protected:
    Mission& mission() const { return mission_; }
    GameRoot& root() const;
    MissionState& state() const { return root().mission; }
    Level& level() const;
    Random& random() const;

    /// The time scale, which multiplies speeds and most timers.
    double slowmotion() const { return state().run.slowmotion; }
    bool paused() const;

    /// `cnt`: the level and the pools above it, as the camera moves them.
    Clip& world() const { return root().child("cnt"); }
    /// `interr`: everything that lies over the scope.
    Clip& overlay() const { return root().child("interr"); }
    /// A piece of the HUD group, which shows only while the player is in control.
    Clip& hudPiece(std::string_view path) const { return overlay().child("gameplay").child(path); }

private:
    Mission& mission_;
};

}  // namespace torvane
