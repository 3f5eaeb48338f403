#pragma once

#include "shell/screen.h"

namespace torvane {

/// A background that fits itself to the screen.
class Backdrop final : public GameClip {
    void onCreated() override { root().rd.cover(*this); }
};

/// The tip on the loading screen.
class TipPanel final : public GameClip {
    void onFrame(int frame) override;

    bool written_ = false;
};

/// The second of loading between the hub's heavy screens: a magazine fills, round by round.
class Transition final : public Screen {
public:
    void expose(Fields& fields) override;

private:
    static constexpr int length = 30;

    void onCreated() override;
    void setUp() override { prog(); }
    void prog() override;

    int timer_ = length;
    int lastMagFrame_ = 1;
};

}  // namespace torvane
