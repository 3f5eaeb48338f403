#pragma once

#include <optional>

#include "hub/rooms/ride.h"
#include "shell/game_clip.h"

namespace torvane {

/// Sits unseen in a room's picture and makes it sway, tilt and tremble. It takes the root's `truckShake`.
class RoomSway final : public GameClip {
public:
    void expose(Fields& fields) override;

private:
    void onCreated() override;
    void prog();
    void start();
    void tremble();
    void sway();
    void tilt();
    void rollAndSwing();

    std::optional<Point> rest_;  ///< Of the picture. Unset until the room has placed it.
    Ride ride_;
    double rot_ = 0;  ///< The tilt that the picture is heading for.
    double rotTimer_ = 0;
    double stadeRollSx_ = 0;
    double stadeRotSwing_ = 0;
    int stadeRotAcc_ = 1;
};

}  // namespace torvane
