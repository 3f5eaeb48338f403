#pragma once

#include "hub/armory/drawer.h"

namespace torvane {

/// Takes the old part off a weapon, fits the better one, and then asks whether to buy it.
class UpgradePreview {
public:
    explicit UpgradePreview(GameClip& screen);

    /// Call one of these on every frame, once the picture has been dressed.
    void show(Clip& picture, int weapon, Stat stat, int price);
    void hide();

    /// Whether the part is in place, so that the player may answer.
    bool finished() const { return specAnimStade_ == Step::Asking; }

    void expose(Fields& fields);

private:
    enum class Step { NotStarted = 1, PartLeaves, PartReturns, Asking };

    void start(const Clip* part, int weapon, Stat stat);
    void takeOff(Clip& part, Stat stat);
    void putBack(Clip& part);
    void sparkleOn(const Clip& part) const;
    void ask(int weapon, Stat stat, int price) const;

    GameClip& screen_;
    Drawer question_;
    Clip& sparkle_;
    Step specAnimStade_ = Step::NotStarted;
    int specAnimTimer_ = 1;
    int haste_ = 1;
    Point restingPlace_;
};

}  // namespace torvane
