#pragma once

#include "shell/game_clip.h"

namespace torvane {

/// A mission's pin on the world map. It pops up as it comes into view and folds away as it leaves.
class MapPin final : public GameClip {
public:
    /// Brings its look up to date with the save record.
    void showMission(int mission);
    /// Sizes it for the map's zoom, so that it never gets too small for a finger.
    void fitTo(double zoom);
    /// Pops it up while the whole badge fits in `view`, the part of the screen that shows the map, clear of
    /// `keepOff`, a button over the map, and folds it away otherwise. Returns whether it is in view.
    bool followView(const Rect& view, const Rect& keepOff);
    void hideAtOnce();

    bool isUnder(Point finger) const;
    void highlight(bool lit);
};

/// The shards that fly from a pin as it is revealed.
class Burst final : public GameClip {
public:
    enum class Kind { Campaign = 1, SpecialStage = 2 };

    void setKind(Kind kind);

private:
    struct Shard {
        Clip* clip;
        Point speed;
        double spin = 0;
        double framesUntilFade = 0;
    };

    void onCreated() override;
    void fly();
    void launch(Shard& shard);

    Kind kind_ = Kind::Campaign;
    bool launched_ = false;
    std::vector<Shard> shards_;
};

}  // namespace torvane
