#pragma once

#include <optional>

#include "hub/armory/drawer.h"

namespace torvane {

/// A tile for each statistic of a weapon, and one for its paint. Tiles are numbered as Stat is.
class UpgradePanel {
public:
    static constexpr int paintTile = 7;

    explicit UpgradePanel(GameClip& screen);

    /// Call one of these on every frame. show() gives the tile that the player has chosen.
    std::optional<int> show(int weapon);
    void hide();

    /// While the tutorial runs, only the capacity tile is lit and takes a press.
    void setTutorial(bool running) const;

    void expose(Fields& fields);

private:
    /// How long the finger that opened the panel must be up before a tile takes a press.
    static constexpr int coolingFrames = 10;

    Clip& tile(int number) const { return panel_->child(numbered("mc", number)); }
    void showStatTile(int weapon, Stat stat) const;
    void showPaintTile(int weapon) const;
    bool isTouched(int number) const;

    GameClip& screen_;
    Drawer panel_;
    int stade3Cooling_ = coolingFrames;
};

}  // namespace torvane
