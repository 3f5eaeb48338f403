#pragma once

#include "hub/armory/drawer.h"

namespace torvane {

/// What the armory says about the weapon in focus: its name and statistics, and its buttons or its lock.
class InfoPanel {
public:
    explicit InfoPanel(GameClip& screen);

    /// Call one of these on every frame.
    void show(int weapon, int price) const;
    void hide() const;

    /// Makes the lamp flare as the panel comes back.
    void flare() const;

private:
    void showStats(int weapon) const;
    void showButtons(int weapon) const;
    void showLock(int weapon) const;

    GameClip& screen_;
    Clip& lights_;
    Drawer plate_, stats_, title_, buy_, upgrade_, starLock_, prizeLock_;
};

}  // namespace torvane
